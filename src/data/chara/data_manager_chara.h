// DataManagerChara: the player's characters and master skills, and the commands that raise them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_tables.h"
#include "data/domain_manager.h"
#include "data/master_skill/master_skill_pack_data.h"
#include "net/protocol/chara.h"

// Packs are updated in place and never removed, so screens may keep them between commands.
class DataManagerChara : public DomainManager, public CharaTables {
 public:
  struct CharaLevelupResult {
    MEMBER_ENUM(Status, NORMAL, SPECIAL_S, SPECIAL_L);

    int charaId = 0;
    int level = 0;
    std::int64_t exp = 0;
    int befLevel = 0;
    std::int64_t befExp = 0;
    bool returnItem = false;
    Status successStatus{};
  };

  struct SimulateAddExpResult {
    int level = 0;
    std::int64_t exp = 0;
    std::int64_t maxExp = 0;  // What the level after `level` takes.
    int costGold = 0;
  };

  using DomainManager::DomainManager;

  // The id itself when it has no other model, and while there is no data root.
  static int CharaId2ModelId(int charaId);
  static std::optional<std::string> GetNPCName(int charaId);

  Shared<CharaPackData> GetUserCharaData(int charaId) const { return ValueOr(userCharaMap_, charaId); }
  const OrderedMap<int, Shared<CharaPackData>>& GetUserCharaMap() const { return userCharaMap_; }
  Shared<MasterSkillPackData> GetUserMasterSkillData(int id) const { return ValueOr(userMasterSkillMap_, id); }
  const OrderedMap<int, Shared<MasterSkillPackData>>& GetUserMasterSkillMap() const { return userMasterSkillMap_; }

  // What an owned character still needs to reach that level, or its level cap.
  std::int64_t GetNeedExpByRangeLevel(int charaId, int endLevel) const;
  std::int64_t GetNeedExpByLimitLevel(int charaId) const;
  // Does not stop at the level cap.
  SimulateAddExpResult SimulateAddExp(const CharaPackData& charaPack, const std::vector<ItemInput>& addItemList) const;

  void UpdateUserDataByServer(const std::vector<Protocol::Chara>& haveCharaList);
  // Adds the master skills among the items.
  void UpdateUserDataByServer(const std::vector<Protocol::Item>& userItemList);
  void UpdateUserDataByTutorial(const std::vector<Shared<CharaPackData>>& charaList);
  void UpdateUserDataByTutorial(const std::vector<Shared<MasterSkillPackData>>& skillList);
  void UpdateUserDataByDebug(int charaId);

  // These work out what a character owns from the item counts.
  void UpdateUserCharasClothesData();
  void UpdateUserCharaClothesData(CharaPackData& haveChara) const;
  void UpdateUserCharasContactData();
  void UpdateUserCharaContactData(CharaPackData& haveChara) const;

  // Recomputes the strength of the listed characters, or of all without a list.
  void UpdateSumUserAllCharaPelkaStatus(const std::optional<std::vector<int>>& updateCharaIdList = std::nullopt);
  const OrderedMap<int, int>& UserAllCharaPelkaStatusList() const { return userAllCharaPelkaStatusList_; }
  int UserAllCharaPelkaStatus() const;

  // The commands, in chara_commands.cpp.
  void RequestActionCharaLevelup(int charaId, const std::vector<ItemInput>& useItemList);
  void RequestActionCharaPromote(int charaId, int promoteNum, const std::vector<int>& promotePosIndex,
                                 bool isPromoteStepUp);
  void RequestActionCharaRankup(int charaId, int targetRank);
  void RequestActionCharaReleasePhotoFrame(int charaId, int targetPhotoPocketStep);
  void RequestActionCharaArtsUp(int charaId, int targetLevel);
  void RequestActoinCharaChangeClothes(int charaId, int clothId);
  void RequestActoinCharaChangeIcon(int charaId, int iconId);
  void RequestActoinCharaLimitLevelUp(int charaId);
  void RequestActoinCharaKizunaLimitLevelUp(int charaId);
  void RequestActoinCharaAccessoryOpen(int charaId);
  // An empty accessory takes the worn one off.
  void RequestActoinCharaAccessoryEquip(int charaId, const Shared<OwnedAccessory>& acc);
  void RequestActoinCharaAccessoryEffectStatus(int charaId, bool effectDisp);
  void RequestActtionCharaFavoriteFlag(int charaId);
  // Sends nothing unless the totals have changed since they were last sent.
  void RequestUpdateTotalPelkaStatus();

  const CharaLevelupResult& GetCharaLevelupResult() const { return charaLevelupResult_; }
  // The board items that the last rank-up granted.
  const std::vector<ItemInput>& RankUpResultPelkaBoardItem() const { return rankUpResultPelkaBoardItem_; }

  // Set when a character joins; fetching the shops, or the character missions, clears them.
  bool ShopUpdateRequired = false;
  bool CharaMissionUpdateRequired = false;
  bool IsNeedUpdateByUserAllCharaPelkaStatusList = false;

 private:
  void CbCharaLevelUpCmd(const CharaLevelUpCmd& cmd);
  void CbCharaRankUpCmd(const CharaRankUpCmd& cmd);

  OrderedMap<int, Shared<CharaPackData>> userCharaMap_;
  OrderedMap<int, Shared<MasterSkillPackData>> userMasterSkillMap_;
  OrderedMap<int, int> userAllCharaPelkaStatusList_;
  CharaLevelupResult charaLevelupResult_;
  std::vector<ItemInput> rankUpResultPelkaBoardItem_;
};
