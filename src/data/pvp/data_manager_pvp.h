// DataManagerPvp: the PvP seasons, the player's standing in them, and the PvP commands.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/domain_manager.h"
#include "data/pvp/pvp_end_result.h"
#include "data/pvp/pvp_pack_data.h"
#include "data/pvp/pvp_special_effect_data.h"

class DataManagerPvp : public DomainManager {
 public:
  using PvPEndResult = ::PvPEndResult;
  using SpecialRewardType = PvpSpecialRewardType;
  using Difficulty = PvpDynamicData::EnemyInfo::Difficulty;

  // What the battles since the lobby last looked have brought.
  struct InformationPvpSpecialEffect {
    MEMBER_ENUM(BattleResult, INVALID, WIN, LOSE);

    std::vector<Shared<PvpSpecialEffectData>> releaseEffectList;
    // These are of the last battle.
    SpecialRewardType specialRewardType{};
    std::optional<ItemData> specialRewardItem;
    BattleResult battleResult{};
  };

  using DomainManager::DomainManager;

  void InitializeMstData(const MstManager& mstManager);

  // Every answer to RequestGetPvpInfo replaces all packs.
  Shared<PvpPackData> GetPvpPackDataBySeasonID(int seasonID) const;
  Shared<PvpStaticData> GetPvpStaticDataBySeasonID(int seasonID) const;
  // The earliest season that has not ended, which may not have started either; 0 without one.
  int GetSeasonIdByNow(DateTime now, PvpStaticData::Type pvpType) const;

  const std::vector<Shared<PvpSpecialEffectData>>& GetReleasePvpSpecialEffectList() const {
    return releasePvpSpecialEffectList_;
  }
  // The released effect with the highest id.
  Shared<PvpSpecialEffectData> GetCurrentPvpSpecialEffectList() const;
  InformationPvpSpecialEffect GetInformationPvpSpecialEffect(bool isClear);
  // With `isInit`, as at the login, the lobby is told nothing.
  void UpdateReleasePvpSpecialEffectList(const std::vector<int>& pvpspecialReleaseIdList, bool isInit, bool isWin);
  Shared<PvPEndResult> GetLastPvPEndResult() const { return lastPvPEndResult_; }

  // With `isEventSolution` the server settles that season's reset and defence results.
  void RequestGetPvpInfo(bool isEventSolution, int solutionPvpSeasonId);
  void RequestRefreshEnemyList(int pvpSeasonId);
  void RequestRecoveryPvpStamina(int pvpSeasonId);
  void RequestActionPvPStart(int pvpSeasonId, const PvpDynamicData::EnemyInfo& enemy, int useStamina);
  void RequestActionPvPEnd(bool isWin, int finishTurnNum, int pvpSeasonId, std::int64_t hash_id, Difficulty difficulty,
                           int okawariCnt, int maxChainNum, int chainCnt, int maxDamage, int pelkaStatus);
  void RequestActionPvPDeckSelect(int pvpSeasonId, int deckId);

  // Empty while a start is under way, and after one that failed.
  Shared<Protocol::PvPStartResponse> lastPvPStartResponse;
  // Empty while an end is under way, and after one that failed.
  Shared<Protocol::PvPEndResponse> lastPvPEndResponse;

 private:
  // Both are 0 for an unknown season.
  int TypeIdOf(int seasonId) const { return ToInt(ValueOr(seasonId2Type_, seasonId)); }
  int ServerIdOf(int seasonId) const;

  void CbPvPCmd(const PvPCmd& cmd);
  void CbPvPOppUpdateListCmd(const PvPOppUpdateListCmd& cmd);
  void CbPvPChalRecoveryCmd(const PvPChalRecoveryCmd& cmd);
  void CbPvPStartCmd(const PvPStartCmd& cmd);
  void CbPvPEndCmd(const PvPEndCmd& cmd, Difficulty difficulty);
  void CbPvPDeckSelectCmd(const PvPDeckSelectCmd& cmd);

  std::vector<Shared<PvpStaticData>> pvpStaticDataList_;  // By start time.
  std::vector<Shared<PvpPackData>> pvpPackDataList_;
  std::unordered_map<int, PvpStaticData::Type> seasonId2Type_;
  std::unordered_map<int, Shared<PvpSpecialEffectData>> allPvpSpecialEffectMap_;
  std::vector<Shared<PvpSpecialEffectData>> releasePvpSpecialEffectList_;
  InformationPvpSpecialEffect informationPvpSpecialEffect_;
  Shared<PvPEndResult> lastPvPEndResult_ = MakeShared<PvPEndResult>();
};
