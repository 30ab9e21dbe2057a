/*
 * Turns the server's answer into co-op state and links each map to the event manager's condition
 * and hard quest records. Those records must therefore be loaded before a CoopData is built. The
 * constructor takes the whole answer, while a later UpdateMapData refreshes the maps and fetch
 * time.
 */
#include "data/event/coop_data.h"

#include "core/prj_util.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"

using PrjUtil::ConvertTimeToDateTime;

CoopData::MapInfo::MapInfo(const Protocol::CoopMapInfo& mapInfo, int evId)
    : EventId(evId),
      MapId(mapInfo.map_id),
      Level(mapInfo.level),
      TotalPoint(mapInfo.total_point),
      IsHardQuestOpen(mapInfo.hard_quest_open_flg == 1),
      HardQuestClearNum(mapInfo.hard_quest_clear_num),
      HardQuestStartTime(mapInfo.hard_quest_start_time),
      HardClearUser(mapInfo.hard_quest_clear_user) {
  for (const auto& ranking : mapInfo.ranking_list) {
    RankingInfoList.push_back(
        {ConvertTimeToDateTime(ranking.target_time), ranking.mine_point, ranking.ranked_user_list});
  }
  const DataManagerEvent& events = DataManager::DmEvent();
  auto conditions = Where(events.GetCoopConditionDataList(), [this](const auto& condition) {
    return condition->EventId == EventId && condition->MapId == MapId && condition->Level == Level;
  });
  const auto release =
      FirstWhere(conditions, [](const auto& c) { return c->RewardType == CoopRewardType::ReleaseReward; });
  // Without a release reward EndPoint stays 1, so the progress division has no zero divisor.
  if (release) EndPoint = release->AchievementCondition;

  SortBy(conditions, &CoopConditionData::AchievementCondition);
  // Stops at the lowest condition not yet passed. With conditions at 100, 200 and 300, a total of
  // 150 or exactly 200 gives 200, and 350 runs through to 300.
  for (const auto& condition : conditions) {
    StaticNextCoopConditionData = condition;
    if (condition->AchievementCondition >= TotalPoint) break;
  }
  // Compares the raw start time, as both sides hold the server's milliseconds.
  StaticCoopHardQuestData = FirstWhere(events.GetCoopHardQuestDataList(), [this](const auto& window) {
    return window->MapId == MapId && window->Starttime == HardQuestStartTime;
  });
}

float CoopData::MapInfo::ProgressRate() const {
  // A cleared map is held at 1, however far the points overshoot; 150 of 300 gives 0.5.
  return IsClear() ? 1.0F : static_cast<float>(TotalPoint) / static_cast<float>(EndPoint);
}

std::vector<Shared<CoopConditionData>> CoopData::MapInfo::MapRewardConditionalDataList() const {
  auto conditions = Where(DataManager::DmEvent().GetCoopConditionDataList(), [this](const auto& condition) {
    return condition->MapId == MapId && condition->Level == Level;
  });
  SortBy(conditions, &CoopConditionData::AchievementCondition);
  return conditions;
}

CoopData::CoopData(const Protocol::CoopInfoResponse& res, int evId)
    : EventId(evId), EventItemNum(res.event_item_num), QuestList(res.quests) {
  // An unknown event, or one without coins, leaves EventItemId at 0.
  const auto event = DataManager::DmEvent().GetEventData(evId);
  if (event && !event->eventCoinIdList.empty()) EventItemId = event->eventCoinIdList.front();
  for (const auto& log : res.log_list) DispLogList.push_back({log.user_name, log.map_id, log.point});
  if (const auto& end = res.hard_quest_end_info) {
    HardQuestEndInfoData = {end->map_id, ConvertTimeToDateTime(end->hard_quest_start_time),
                            static_cast<HardQuestEndInfo::InfoType>(end->info_type)};
  }
  UpdateMapData(res, evId);
}

void CoopData::UpdateMapData(const Protocol::CoopInfoResponse& res, int evId) {
  // Puts a new object in the map instead of changing the old one, so whoever still shares the old
  // MapInfo keeps its former values.
  for (const auto& map : res.map_info_list) MapInfoMap[map.map_id] = MakeShared<MapInfo>(map, evId);
  InfoGetTime = res.get_info_time;
}

DateTime CoopData::InfoGetDateTime() const { return ConvertTimeToDateTime(InfoGetTime); }
