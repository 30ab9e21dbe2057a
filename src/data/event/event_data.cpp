/*
 * Turns an event row into an event and answers whether the event, its banner, its chapter and its
 * choice of a growth character are available now. The answers are not stored: each call reads the
 * clock or the player's progress afresh, so they change while the event itself stays the same. The
 * banner check reads the home manager and the chapter and growth checks the quest manager, so
 * those need their data first.
 */
#include "data/event/event_data.h"

#include <algorithm>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/mst/mst_event.h"
#include "data/period.h"
#include "data/quest/data_manager_quest.h"
#include "engine/base/numbers.h"

namespace {

// Dates of the first year stand for a time of day or for "not yet", those of the second for "none".
constexpr int kPlainYear = 2000;
constexpr int kNoTimeYear = 1900;

DateTime TimeOrNotYet(std::int64_t serverTime) {
  return serverTime == 0 ? DateTime::Of(kPlainYear, 1, 1) : PrjUtil::ConvertTimeToDateTime(serverTime);
}

DateTime ParseResetTime(const std::string& text) {
  const DateTime none = DateTime::Of(kNoTimeYear, 1, 1);
  const auto parts = Select(SplitViews(text, ":"), ParseInt);
  // "12:30:00" becomes 12:30 on the placeholder day. "12:30" has too few parts and "x:30:00" one
  // that is no number, so both count as no time; the same goes for a time that no day has, such as
  // "25:00:00".
  if (parts.size() != 3 || Contains(parts, std::nullopt)) return none;
  return DateTime::TryOf(kPlainYear, 1, 1, *parts[0], *parts[1], *parts[2]).value_or(none);
}

// A column of 0 or less holds no id. Columns 5 and 0 give a list with 5 alone, so the list's size
// is the number of ids in use.
std::vector<int> GivenIds(const std::vector<int>& ids) {
  return Where(ids, [](int id) { return id > 0; });
}

}  // namespace

EventData::GrowthCharaData::GrowthCharaData(Bonus bonus, std::int64_t selectTime, std::int64_t clearTime)
    : growthChara(bonus), charaSelectDatetime(TimeOrNotYet(selectTime)), questClearDatetime(TimeOrNotYet(clearTime)) {}

EventData::EventData(const MstEventData& row)
    : eventId(row.eventId),
      eventName(row.eventName),
      eventCategory(static_cast<EventCategory>(row.eventCategory)),
      eventBannerId(row.eventBannerId),
      eventChapterId(row.eventChapterId),
      hardopenQuestOneid(row.hardopenQuestid),
      extraopenQuestOneid(row.extraopenQuestid),
      eventMissionGroupId(row.eventMissionGroupId),
      eventGachaId(row.eventGachaId),
      eventShopIdList(GivenIds({row.eventShopId, row.eventShopId2})),
      eventCoinIdList(GivenIds({row.eventCoinId, row.eventCoinId2})),
      dispCharaId(row.dispCharaId),
      dispCharaBodyMotion(row.dispCharaBodyMotion),
      dispCharaFaceMotion(row.dispCharaFaceMotion),
      modeUIType(row.modeUiType),
      storyFilename(row.storyFilename),
      missionBannerFilename(row.missionBannerFilename),
      bgFilename(row.bgFilename),
      missionIconFilename(row.missionIconFilename),
      ResetTime(ParseResetTime(row.resetTime)),
      GrowthSelcharaRatio(row.growthSelcharaRatio),
      homeDispFlg(row.homeDispFlg != 0),
      startDatetime(PrjUtil::ConvertTimeToDateTime(row.startDatetime)),
      endDatetime(PrjUtil::ConvertTimeToDateTime(row.endDatetime)),
      openKeyPaidItemID(row.paidItemId) {}

bool EventData::IsOpen() const { return IsWithin(TimeManager::Now(), startDatetime, endDatetime); }

bool EventData::IsEnableEvent() const { return IsStrictlyWithin(TimeManager::Now(), startDatetime, endDatetime); }

bool EventData::IsEnableBannerByQuestTop() const {
  // Mission events are ruled out before any banner is looked up.
  if (eventCategory == EventCategory::Mission) return false;
  const auto banner = DataManager::DmHome().GetHomeBannerData(eventBannerId);
  // The banner's own period decides here, not the event's.
  return banner && IsStrictlyWithin(TimeManager::Now(), banner->startTime, banner->endTime);
}

bool EventData::IsEnableChapter() const {
  const auto chapter = ValueOr(DataManager::DmQuest().QuestStaticData->chapterDataMap, eventChapterId);
  if (!chapter) return false;
  // The extremes are start values that the first map replaces. A chapter without maps keeps them,
  // and as no time lies after the maximum and before the minimum, the answer is false.
  DateTime earliest = DateTime::Max();
  DateTime latest = DateTime::Min();
  for (const auto& map : chapter->mapDataList) {
    if (map->questGroupList.empty()) return false;
    // The span runs over gaps: maps open on May 1 to 5 and May 10 to 20 make the chapter enabled
    // on May 7 too.
    earliest = std::min(earliest, map->LowStartTimeByGroup);
    latest = std::max(latest, map->HighEndTimeByGroup);
  }
  return IsStrictlyWithin(TimeManager::Now(), earliest, latest);
}

bool EventData::GrowthCharaSelectEnabled() const {
  const DataManagerQuest& quests = DataManager::DmQuest();
  for (const int mapId : quests.GetPlayableMapIdList(eventChapterId)) {
    // `at` throws for an unknown id, so each playable map has to be in the static table.
    for (const auto& group : quests.QuestStaticData->mapDataMap.at(mapId)->questGroupList) {
      if (group->growthEventId != eventId) continue;
      for (const auto& quest : group->questOneList) {
        // One cleared quest settles it, whichever group or map it is in.
        if (quests.QuestDynamicData->IsClear(quest->questId)) return false;
      }
    }
  }
  // Also reached when no playable map holds a growth group of this event.
  return true;
}
