/*
 * Derives what the story event's page shows from the arguments alone, without stored state.
 * ModeLockOf gathers a mode's opening quest, start and label into one ModeLock; IsOpen, LockText
 * and ConditionLines then read that same value, so the decision and the texts rest on the same
 * facts.
 */
#include "data/event/event_scenario_rules.h"

#include <fmt/format.h>

#include "core/time/period_dates.h"

namespace EventScenarioRules {

namespace {

constexpr std::string_view kDayTime = "M/d HH:mm";

}  // namespace

std::string_view AssetPathOf(int uiType) {
  switch (uiType) {
    case 2:
      return "Gui/Event/GUI_Event_Scenario02";
    case 3:
      return "Gui/Event/GUI_Event_Scenario03";
    case 4:
      return "Gui/Event/GUI_Event_Scenario04";
    // Type 1 and each number without a case take the first layout.
    default:
      return "Gui/Event/GUI_Event_Scenario01";
  }
}

Shared<QuestStaticMap> ModeMap(const QuestStaticData& quests, const EventData& event, int index) {
  const Shared<QuestStaticChapter> chapter = ValueOr(quests.chapterDataMap, event.eventChapterId);
  if (!chapter || !HasIndex(chapter->mapDataList, index)) return {};
  return chapter->mapDataList.at(index);
}

DateTime ModeStart(const Shared<QuestStaticMap>& map) {
  // The default date is the earliest, so a mode without a map or groups waits for its quest alone.
  if (!map || map->questGroupList.empty()) return {};
  return map->questGroupList.front()->startTime();
}

ModeLock ModeLockOf(const QuestStaticData& quests, const EventData& event, int index) {
  // Every index but ExtraIndex takes the hard quest.
  ModeLock lock{.openQuestId = index == ExtraIndex ? event.extraopenQuestOneid : event.hardopenQuestOneid,
                .start = ModeStart(ModeMap(quests, event, index))};
  const Shared<QuestStaticQuestOne> quest = ValueOr(quests.oneDataMap, lock.openQuestId);
  const Shared<QuestStaticQuestGroup> group =
      quest ? ValueOr(quests.groupDataMap, quest->questGroupId) : Shared<QuestStaticQuestGroup>();
  const Shared<QuestStaticMap> map = group ? ValueOr(quests.mapDataMap, group->mapId) : Shared<QuestStaticMap>();
  // Each lookup gives null when the one before it did, so a map here proves that the group is set
  // as well.
  if (map) lock.questPart = map->mapName + group->titleName;
  return lock;
}

std::string LockText(const ModeLock& lock, std::string_view after) {
  return fmt::format("{}通關\n{}{}", lock.questPart, lock.start.Format(kDayTime), after);
}

bool IsQuestPlayedThrough(const QuestDynamicData& progress, int questId) {
  const Shared<QuestDynamicQuestOne> record = progress.Find(questId);
  // A record alone is not enough, because a quest that is still NEW can have one.
  return record && record->status() != QuestOneStatus::NEW;
}

bool IsOpen(const ModeLock& lock, const QuestDynamicData& progress, DateTime enteredHub) {
  // The start is compared with the time of entry, not the clock: a player who entered at 11:59
  // still finds a 12:00 mode locked at 12:01.
  return IsQuestPlayedThrough(progress, lock.openQuestId) && enteredHub >= lock.start;
}

std::vector<ConditionLine> ConditionLines(const ModeLock& lock, const QuestDynamicData& progress, DateTime enteredHub,
                                          std::string_view after) {
  // These are the two tests of IsOpen, one to a line; a change to either belongs in both places.
  return {{.text = lock.questPart + "通關", .met = IsQuestPlayedThrough(progress, lock.openQuestId)},
          {.text = lock.start.Format(kDayTime) + std::string(after), .met = enteredHub >= lock.start}};
}

std::string PeriodText(DateTime start, DateTime end, DateTime now, std::string_view dash) {
  // One day pattern serves both dates, so the year shows on both or on neither.
  const std::string day = PeriodDates::DayPattern(start, end, now);
  return fmt::format("{}{}{} 為止", start.Format(day), dash, end.Format(day + " HH:mm"));
}

}  // namespace EventScenarioRules
