// EventScenarioRules: the story event's top page: which layout it takes, what its hard and extra modes need to open
// and what their locks say, and its period, from the event, the quest tables and the player's progress.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/event/event_data.h"
#include "data/quest/quest_dynamic_data.h"
#include "data/quest/quest_static_data.h"
#include "engine/base/date_time.h"

namespace EventScenarioRules {

inline constexpr int NormalIndex = 0;
inline constexpr int HardIndex = 1;
inline constexpr int ExtraIndex = 2;

std::string_view AssetPathOf(int uiType);

// The map of a mode: its place in the event chapter's list of maps; none when the chapter has no map there.
Shared<QuestStaticMap> ModeMap(const QuestStaticData& quests, const EventData& event, int index);
// When a mode's map opens: the start of its first group; the earliest date without one.
DateTime ModeStart(const Shared<QuestStaticMap>& map);

// What opens a mode: a clear of `openQuestId` after `start`, counted from when the hub was entered.
struct ModeLock {
  int openQuestId = 0;
  DateTime start;
  // The opening quest's map and group title, empty when the quest, its group or its map is missing.
  std::string questPart;
};
ModeLock ModeLockOf(const QuestStaticData& quests, const EventData& event, int index);
// What follows the time of a lock: the story events say "之後", the tower events "以後".
inline constexpr std::string_view kStoryAfter = " 之後";
inline constexpr std::string_view kTowerAfter = " 以後";
// The text of the lock: "…通關" on one line, "M/d HH:mm" and `after` on the next.
std::string LockText(const ModeLock& lock, std::string_view after = kStoryAfter);
bool IsQuestPlayedThrough(const QuestDynamicData& progress, int questId);
bool IsOpen(const ModeLock& lock, const QuestDynamicData& progress, DateTime enteredHub);

// The two lines of the release-condition window, each with whether it is met.
struct ConditionLine {
  std::string text;
  bool met = false;
};
std::vector<ConditionLine> ConditionLines(const ModeLock& lock, const QuestDynamicData& progress, DateTime enteredHub,
                                          std::string_view after = kStoryAfter);

// "M/d ～ M/d HH:mm 為止", with the years when the period is not all within now's year; the tower's page puts a blank
// before its end too, so that two blanks follow the dash.
inline constexpr std::string_view kStoryTermDash = " ～ ";
inline constexpr std::string_view kTowerTermDash = " ～  ";
std::string PeriodText(DateTime start, DateTime end, DateTime now, std::string_view dash = kStoryTermDash);

}  // namespace EventScenarioRules
