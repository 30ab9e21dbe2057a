// DataManagerGacha: the gachas on offer with the player's counters, the last pull, and the rates fetched so far.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "data/domain_manager.h"
#include "data/gacha/gacha_pack_data.h"
#include "data/gacha/play_result.h"
#include "data/gacha/probability_data.h"
#include "engine/audio/playback.h"
#include "engine/base/collections.h"
#include "net/protocol/gacha.h"

// A list answer replaces every pack and a pull replaces the result; records that a screen keeps hold their values.
class DataManagerGacha : public DomainManager {
 public:
  using Category = GachaCategory;
  using DiscountType = GachaDiscountType;

  using DomainManager::DomainManager;

  void InitializeMstData(const MstManager& mstManager);

  // A blank record for an unknown id.
  Shared<GachaStaticData> GetGachaStaticData(int gachaId) const;
  // What the gacha screen shows; nothing before the first list answer.
  const std::optional<GachaPackList>& GetGachaPackDataList() const { return usableGachaPackDataList_; }
  std::optional<GachaPackList> CopyGachaPackDataList() const { return usableGachaPackDataList_; }
  int GetCeilingCountNow(int gachaId) const;
  // It has no items from the moment a pull is sent until its answer arrives.
  Shared<PlayResult> GetLastPlayGachaResult() const { return gachaPlayResult_; }
  // Empty until the rates that were last asked for have arrived.
  Shared<ProbabilityData> GetLastRequestRateViewData() const;

  // For the tutorial, which pulls without the server.
  void SetLastPlayGachaResultByTutorial(Shared<PlayResult> gpr) { gachaPlayResult_ = std::move(gpr); }
  void SetGachaPackDataByDirect(Shared<GachaPackData> _gachaPackData);

  void RequestGetGachaList();
  void RequestActionPlayGacha(int id, int type, int useItemId);
  // Sends nothing for rates that are already held.
  void RequestActionRateView(int id);
  void RequestActionGachaReset(int id);

  // The gachas brought into focus during this visit of the gacha scene; nothing before the first visit.
  std::optional<OrderedSet<int>> SelectedGachaIdHashSet;
  audio::Playback LatestGreetingVoice;

 private:
  void CbGachaCmd(const GachaCmd& cmd);
  void CbGachaExecCmd(const GachaExecCmd& cmd);
  void CbGachaRateViewCmd(const GachaRateViewCmd& cmd);
  void CbGachaResetCmd(const GachaResetCmd& cmd);
  Shared<GachaPackData> FindListed(int gachaId) const;
  void SetCeilingCount(const GachaStaticData& gacha, int count);
  void ForgetBoxRates(int gachaId);

  std::unordered_map<int, Shared<GachaStaticData>> gachaStaticDataMap_;
  GachaPackList gachaPackDataList_;
  std::optional<GachaPackList> usableGachaPackDataList_;
  std::unordered_map<int, DynamicGachaGroup> gachaDynamicGachaGroupList_;
  Shared<PlayResult> gachaPlayResult_;
  std::vector<Shared<ProbabilityData>> probabilityDataList_;
  int lastRequestRateViewGachaId_ = 0;
};
