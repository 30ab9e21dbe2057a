/*
 * Turns co-op records, times and list positions into the plain values and strings that the panel
 * puts on its widgets. The functions keep no state between calls; the ranking sort is the one that
 * changes what it is handed. The index functions count from 0 as the newest ranking, so their
 * results fit only a list that has been sorted newest first.
 */
#include "event/coop/coop_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/prj_util.h"
#include "core/time/period_dates.h"
#include "core/time/time_manager.h"
#include "engine/base/collections.h"
#include "engine/base/text.h"
#include "engine/ui/rich_text.h"

namespace CoopRules {

namespace {

constexpr std::string_view kDefaultTips[] = {
    "Texture2D/Tutorial_Window/Event_Multi/tutorial_multievent_01",
    "Texture2D/Tutorial_Window/Event_Multi/tutorial_multievent_02",
    "Texture2D/Tutorial_Window/Event_Multi/tutorial_multievent_03",
    "Texture2D/Tutorial_Window/Event_Multi/tutorial_multievent_04",
};

}  // namespace

PointLook PointLookOf(float progressRate) {
  PointLook look{.fill = std::min(progressRate, 1.0F)};
  // Tested on the clamped fill, so any overshoot counts as complete: 1.3 gives fill 1, complete
  // and no clip, while 0.6 gives clip "1" and 0.8 gives "2".
  look.complete = look.fill >= 1;
  if (!look.complete && look.fill >= 0.5F) look.auraClip = look.fill >= 0.75F ? "2" : "1";
  return look;
}

RankBadge RankBadgeOf(int rank) {
  switch (rank) {
    case 1:
      return RankBadge::kFirst;
    case 2:
      return RankBadge::kSecond;
    case 3:
      return RankBadge::kThird;
    default:
      if (rank >= 4 && rank <= 10) return RankBadge::kFourToTen;
      // Zero and negative ranks end here as kNone.
      return rank > 10 ? RankBadge::kElevenOn : RankBadge::kNone;
  }
}

// With one ranking or none both arrows are off; with three, index 0 shows only the left one and
// index 2 only the right one.
Arrows ArrowsOf(int index, int count) { return {.left = index < count - 1, .right = index > 0}; }

int StepRankingIndex(int index, int step, int count) {
  if (count <= 0) return 0;
  // The remainder of a negative number is negative in C++, hence the added count: index 0, step
  // -1, count 3 gives -1, then 2.
  return ((index + step) % count + count) % count;
}

// The empty case is split off because std::clamp needs its upper bound not to be below its lower
// one.
int ClampRankingIndex(int index, int count) { return count <= 0 ? 0 : std::clamp(index, 0, count - 1); }

void SortRankingsNewestFirst(std::vector<CoopData::MapInfo::RankingInfo>& rankings) {
  SortByDescending(rankings, &CoopData::MapInfo::RankingInfo::RankedTime);
}

std::string RankingTitle(DateTime rankedTime) { return rankedTime.Format("yyyy/MM/dd HH時") + " 排行"; }

Shared<CoopConditionData> NextCondition(const std::vector<Shared<CoopConditionData>>& conditions,
                                        std::int64_t totalPoint) {
  for (const Shared<CoopConditionData>& condition : conditions) {
    // A total equal to a condition has reached it: with conditions 100 and 200 and a total of 100,
    // the answer is 200. Null entries are skipped.
    if (condition && condition->AchievementCondition > totalPoint) return condition;
  }
  return nullptr;
}

std::string PointsToNextText(const CoopConditionData* next, std::int64_t totalPoint) {
  if (!next) return "-";
  const std::int64_t missing = static_cast<std::int64_t>(next->AchievementCondition) - totalPoint;
  return std::to_string(missing < 0 ? -missing : missing);
}

std::string TermText(DateTime start, DateTime end, DateTime now) {
  const std::string day = PeriodDates::DayPattern(start, end, now);
  return start.Format(day) + " ～ " + end.Format("至 " + day + " HH:mm ");
}

DateTime BonusLimit(DateTime infoGetTime, DateTime resetTime) {
  // With a reset at 15:00, a fetch at 10:00 gives 15:00 the same day and a fetch at 16:00 gives
  // 15:00 the next day.
  const DateTime limit = infoGetTime.Date() + resetTime.TimeOfDay();
  return limit < infoGetTime ? limit.AddDays(1) : limit;
}

std::string HardQuestTimeText(DateTime now, DateTime end) {
  return Replace(TimeManager::MakeTimeResidueText(now, end, false, true), "還有", "");
}

std::string DispLogText(std::string_view userName, std::string_view mapName, int point) {
  return fmt::format("{} 將 {} 透過{}獲得點數！", ui::EscapeMarkup(userName), mapName, point);
}

std::vector<std::string> TipsFilePaths(const EventData* event, bool isPriorityPickup) {
  if (!event) return {std::begin(kDefaultTips), std::end(kDefaultTips)};
  // Sorted as a copy, so the event's own list keeps its order. An event with no pictures yields an
  // empty list, not the defaults.
  std::vector<EventImageData> images = event->eventImageDataList;
  PrjUtil::InsertionSort(images, [isPriorityPickup](const EventImageData& a, const EventImageData& b) {
    if (a.Sort != b.Sort) return a.Sort <=> b.Sort;
    // Swapping the operands reverses the order of kinds, but only among pictures with an equal
    // Sort.
    return isPriorityPickup ? b.Type <=> a.Type : a.Type <=> b.Type;
  });
  return Select(images, &EventImageData::ImagePath);
}

}  // namespace CoopRules
