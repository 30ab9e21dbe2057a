/*
 * Derives a co-op event's shared progress from the clock and the event's tables. The pool's points
 * and clears are pure functions of elapsed time, so they can be worked out again for any moment
 * without being stored.
 */
#include "sandbox/rules/coop.h"

#include <algorithm>

#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "sandbox/state/calendar.h"

namespace sandbox::coop {

namespace {

constexpr std::int64_t kMillisecondsPerHour = 3'600'000;
// How much faster than the others the pool raises each colour map, in tenths.
constexpr int kMapPace[kColourMaps] = {16, 10, 7, 13, 5, 11};
// The pool clears an open hard quest four times an hour.
constexpr int kHardClearsPerHour = 4;

std::optional<std::int64_t> TimeOfDayOf(const std::string& text) {
  const std::vector<std::string_view> parts = SplitViews(text, ":");
  // Hours and minutes are required and seconds may be missing: "04:30" gives 16200000
  // milliseconds.
  if (parts.size() < 2) return std::nullopt;
  std::int64_t total = 0;
  constexpr std::int64_t kUnits[] = {kMillisecondsPerHour, 60'000, 1'000};
  for (int index = 0; index < Count(parts) && index < 3; ++index) {
    const std::optional<int> value = ParseInt(parts.at(index));
    if (!value) return std::nullopt;
    total += *value * kUnits[index];
  }
  return total;
}

}  // namespace

std::int64_t PoolPoints(int mapIndex, int member, std::int64_t elapsed) {
  if (elapsed <= 0 || mapIndex < 0 || mapIndex >= kColourMaps) return 0;
  // The hourly rate is fixed by map and member: map 0 and member 1 give (40 + 4 * 15) * 16 / 10 =
  // 160, so half an hour yields 80.
  const std::int64_t perHour = (40 + ((mapIndex * 7 + member * 13) % 9) * 15) * kMapPace[mapIndex] / 10;
  return perHour * elapsed / kMillisecondsPerHour;
}

int PoolHardClears(std::int64_t elapsed) {
  return elapsed <= 0 ? 0 : static_cast<int>(elapsed * kHardClearsPerHour / kMillisecondsPerHour);
}

std::optional<std::int64_t> NextReset(std::int64_t after, std::int64_t until, const std::string& resetTime) {
  const std::optional<std::int64_t> timeOfDay = TimeOfDayOf(resetTime);
  if (!timeOfDay) return std::nullopt;
  std::int64_t reset = StartOfDay(after) + *timeOfDay;
  // A reset exactly at `after` counts as past, so passing the last reset back in moves on to the
  // next day.
  if (reset <= after) reset += kMillisecondsPerDay;
  if (reset > until) return std::nullopt;
  return reset;
}

std::vector<std::int64_t> RankingTimes(std::int64_t after, std::int64_t until) {
  constexpr std::int64_t kStep = kRankingHours * kMillisecondsPerHour;
  std::vector<std::int64_t> times;
  // Steps start at midnight to stay on the fixed hours: from 07:00 to 18:00 this gives 12:00 and
  // 18:00.
  for (std::int64_t time = StartOfDay(after); time <= until; time += kStep) {
    if (time > after) times.push_back(time);
  }
  return times;
}

std::optional<std::int64_t> ReleasePoints(const std::vector<ORVFW::Mst::MstEventCoopConditionData>& conditions,
                                          int mapId, int level) {
  for (const auto& condition : conditions) {
    if (condition.questMapId == mapId && condition.level == level && condition.type == kRewardTypeRelease) {
      return condition.achieveCondition;
    }
  }
  return std::nullopt;
}

int HardQuestEndType(int clears, int goal, bool clearedByPlayer) {
  // The goal decides first, so a player's own clear does not matter when it was missed.
  if (clears < goal) return 1;
  return clearedByPlayer ? 3 : 2;
}

}  // namespace sandbox::coop
