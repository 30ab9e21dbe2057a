// DataManagerEvent: the time-limited events, their banners and flags, and the co-op and growth requests.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/domain_manager.h"
#include "data/event/coop_data.h"
#include "data/event/event_banner_data.h"
#include "data/event/event_data.h"
#include "data/event/large_event_data.h"
#include "data/event/release_effects.h"

// An event that ends while the game runs stays in the lists: whoever reads one tests its period.
class DataManagerEvent : public DomainManager {
 public:
  using Category = EventCategory;
  using CoopConditionData = ::CoopConditionData;
  using CoopData = ::CoopData;
  using CoopHardQuestData = ::CoopHardQuestData;
  using EventBannerData = ::EventBannerData;
  using EventData = ::EventData;
  using EventImageData = ::EventImageData;
  using LargeEventData = ::LargeEventData;
  using ReleaseEffects = ::ReleaseEffects;
  using RewardType = CoopRewardType;

  MEMBER_ENUM(CoopType, All, Normal, Highdifficulty);

  struct PeriodData {
    int EventId = 0;
    DateTime StartDatetime;
  };

  using DomainManager::DomainManager;

  // Needs the quest manager's tables.
  void InitializeMstData(const MstManager& mstManager);

  // Every list of events has the highest id first.
  const std::vector<Shared<EventData>>& GetEventDataList() const { return eventDataList_; }
  std::vector<Shared<EventData>> GetEventDataList(Category category) const;
  std::vector<Shared<EventData>> GetEventDataListWithoutMissionEvent() const;
  Shared<EventData> GetEventData(int evId) const;
  // The open events: at most two that are no mission events, and all that are.
  std::vector<int> GetValidEventIdListWithoutMissionEvent() const;
  std::vector<int> GetValidMissionEventIdList() const;

  // Those to show now.
  std::vector<Shared<EventBannerData>> GetEventBannerDataList() const;
  Shared<LargeEventData> GetLargeEventData(int eventId) const;
  // Earliest first.
  std::vector<PeriodData> GetPeriodDataList(int evId) const;
  // The last period that started before now.
  std::optional<PeriodData> GetLatestPeriodDataList(int evId) const;
  const std::vector<Shared<CoopConditionData>>& GetCoopConditionDataList() const { return coopConditionDataList_; }
  const std::vector<Shared<CoopHardQuestData>>& GetCoopHardQuestDataList() const { return coopHardQuestDataList_; }

  // The server keeps the flags of two events. These give copies of the two slots.
  std::vector<ReleaseEffects> GetReleaseEffectsList() const;
  std::vector<ReleaseEffects> ReleaseEffectsList() const { return GetReleaseEffectsList(); }
  std::optional<ReleaseEffects> GetReleaseEffects(int evId) const;
  // Takes one or two slots, and frees those whose event is not open. The held slots change with the answer.
  void RequestUpdateReleaseEffects(std::vector<ReleaseEffects> requestList);
  static std::vector<Protocol::NewFlg> CreateServerData(const std::vector<ReleaseEffects>& reList);
  void UpdateUserFlagByServer(const std::vector<Protocol::NewFlg>& newFlagList);

  // Map 0 asks for the whole event. One map is asked for only after such an answer.
  void RequestGetCoopInfo(int evId, int mapId);
  void UpdateCoopInfo(const Protocol::CoopInfoRequest& req, const Protocol::CoopInfoResponse& res);
  void RequestSelectGrowthEventCharaId(int eventId, int charaId);
  void RequestGetGrowthEventCharaId(int eventId);

  Shared<CoopData> LastCoopInfo;

 private:
  void BuildEvents(const MstManager& mst);
  void SetGrowthChara(int eventId, int charaId, std::int64_t selectTime, std::int64_t clearTime) const;

  void CbNewFlgUpdateCmd(const NewFlgUpdateCmd& cmd);
  void CbGetCoopInfoCmd(const CoopInfoCmd& cmd);
  void CbSelectGrowthEventCharaIdCmd(const SelectGrowthEventCharaIdCmd& cmd);
  void CbGetGrowthEventCharaIdCmd(const GetGrowthEventCharaIdCmd& cmd);

  std::vector<Shared<EventData>> eventDataList_;
  std::vector<Shared<EventBannerData>> eventBannerDataList_;
  std::vector<Shared<LargeEventData>> largeEventDataList_;
  std::vector<Shared<CoopConditionData>> coopConditionDataList_;
  std::vector<Shared<CoopHardQuestData>> coopHardQuestDataList_;
  std::vector<PeriodData> periodDataList_;
  ReleaseEffects releaseEffects1_;
  ReleaseEffects releaseEffects2_;
};
