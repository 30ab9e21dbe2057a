// Building the event manager's tables.
#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_index.h"
#include "data/mst/mst_manager.h"
#include "data/quest/data_manager_quest.h"
#include "net/login/login_manager.h"

using PrjUtil::ConvertTimeToDateTime;

namespace {

// The platform value of a banner row that applies everywhere.
constexpr int kEveryPlatform = 0;

}  // namespace

// Replaces every list, so it can run again, but a growth character picked on an old event is not
// carried over. It has to run before UpdateUserFlagByServer: reading a slot's event flag looks the
// event up in the list, and the slot stays free if it is not there.
void DataManagerEvent::InitializeMstData(const MstManager& mstManager) {
  BuildEvents(mstManager);
  eventBannerDataList_.clear();
  for (const auto& row : mstManager.GetMst<MstEventBannerData>()) {
    // Banners for other platforms are dropped here, so the list needs no platform test later.
    if (row->platform == kEveryPlatform || row->platform == ORVFW::Login::LoginManager::Platform()) {
      eventBannerDataList_.push_back(MakeShared<EventBannerData>(*row));
    }
  }
  largeEventDataList_ = Select(mstManager.GetMst<MstEventLargeEventData>(),
                               [](const auto& row) { return MakeShared<LargeEventData>(*row); });
  periodDataList_ = Select(mstManager.GetMst<MstEventPeriodData>(), [](const auto& row) {
    return PeriodData{row->eventId, ConvertTimeToDateTime(row->startDatetime)};
  });
  // One sort over the periods of all events is enough, since picking out one event's entries in
  // order keeps them earliest first.
  SortBy(periodDataList_, &PeriodData::StartDatetime);
  coopConditionDataList_ = Select(mstManager.GetMst<MstEventCoopConditionData>(), [](const auto& row) {
    return Share(CoopConditionData{.EventId = row->eventId,
                                   .Level = row->level,
                                   .LevelName = row->levelName,
                                   .MapId = row->questMapId,
                                   .RewardType = static_cast<RewardType>(row->type),
                                   .AchievementCondition = row->achieveCondition,
                                   .AchievementItem = {row->itemId, row->itemNum}});
  });
  coopHardQuestDataList_ = Select(mstManager.GetMst<MstEventCoopHardQuestData>(), [](const auto& row) {
    return Share(CoopHardQuestData{.EventId = row->eventId,
                                   .MapId = row->questMapId,
                                   .StartDatetime = ConvertTimeToDateTime(row->startDatetime),
                                   .Starttime = row->startDatetime,
                                   .EndDatetime = ConvertTimeToDateTime(row->endDatetime),
                                   .AchievementCondition = row->achieveCondition});
  });
}

void DataManagerEvent::BuildEvents(const MstManager& mst) {
  // The rows are grouped by key once, ahead of the loop, so that each event looks up its own
  // instead of scanning whole tables.
  const RowGroups missions(mst.GetMst<MstEventMissionData>(), &MstEventMissionData::eventMissionGroupId);
  const RowGroups bonuses(mst.GetMst<MstEventGrowthData>(), &MstEventGrowthData::growthPresetId);
  const RowGroups images(mst.GetMst<MstEventImageData>(), &MstEventImageData::eventId);
  const RowGroups groups(DataManager::DmQuest().QuestStaticData->groupDataList, &QuestStaticQuestGroup::growthEventId);
  // Read once, so that all rows are judged by the same moment.
  const DateTime now = TimeManager::Now();

  eventDataList_.clear();
  for (const auto& row : mst.GetMst<MstEventData>()) {
    // Only events that are over are left out. Those still to come stay, as they may open while the
    // game runs, and one that ends at this very moment stays too, as IsOpen counts the end.
    if (ConvertTimeToDateTime(row->endDatetime) < now) continue;
    // The reference is to the shared object, not to the list's element, so it stays valid when the
    // list grows.
    EventData& event = *eventDataList_.emplace_back(MakeShared<EventData>(*row));
    event.missionIdList = Select(missions[row->eventMissionGroupId], &MstEventMissionData::missionId);
    // The table need not be in order: missions 12, 10, 11 become 10, 11, 12.
    StableSort(event.missionIdList);
    // The key is a preset and not the event id, so several events can share one set of bonus
    // characters.
    for (const auto& bonus : bonuses[row->growthPresetId]) {
      event.GrowthCharaList.push_back({bonus->charaId, bonus->bonusRatio});
    }
    // GetEventId checks a quest's group against this list when only growth events count.
    event.GrowthQuestGroupList = Select(groups[row->eventId], &QuestStaticQuestGroup::questGroupId);
    for (const auto& image : images[row->eventId]) {
      event.eventImageDataList.push_back(
          {image->eventId, static_cast<EventImageData::ImageType>(image->type), image->sort, image->imagePath});
    }
  }
  // Searches that stop at the first match, such as GetEventId, rely on this order to prefer the
  // highest id.
  SortByDescending(eventDataList_, &EventData::eventId);
}
