// The game's days and weeks, in server times: milliseconds since 1970.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/base/date_time.h"

namespace sandbox {

inline constexpr std::int64_t kMillisecondsPerDay = kTicksPerDay / kTicksPerMillisecond;

// The game's wall clock runs on UTC+8.
constexpr DateTime WallClock(std::int64_t time) {
  return DateTime::UnixEpoch().AddHours(8) + TimeSpan::FromMilliseconds(time);
}

// Monday is 1 and Sunday 7.
inline int WeekdayOf(std::int64_t time) { return (ToInt(WallClock(time).Weekday()) + 6) % 7 + 1; }

inline std::int64_t StartOfDay(std::int64_t time) {
  return time - WallClock(time).TimeOfDay().ticks / kTicksPerMillisecond;
}
inline std::int64_t StartOfWeek(std::int64_t time) {
  return StartOfDay(time) - (WeekdayOf(time) - 1) * kMillisecondsPerDay;
}
inline std::int64_t StartOfMonth(std::int64_t time) {
  return StartOfDay(time) - (WallClock(time).Day() - 1) * kMillisecondsPerDay;
}

// The start of the next month.
inline std::int64_t StartOfNextMonth(std::int64_t time) {
  constexpr int kMoreThanAMonth = 32;
  return StartOfMonth(StartOfMonth(time) + kMoreThanAMonth * kMillisecondsPerDay);
}

// A master row's first and last moment, under whichever names the row has them.
template <class Row>
auto PeriodOf(Row& row) {
  if constexpr (requires { row.seasonStartDatetime; }) {
    return std::tie(row.seasonStartDatetime, row.seasonEndDatetime);
  } else if constexpr (requires { row.startDatetime; }) {
    return std::tie(row.startDatetime, row.endDatetime);
  } else {
    return std::tie(row.startTime, row.endTime);
  }
}

// Whether a master row's period holds the time.
template <class Row>
bool IsOpen(const Row& row, std::int64_t time) {
  const auto [start, end] = PeriodOf(row);
  return start <= time && time <= end;
}

}  // namespace sandbox
