// The periods after which the count of a limited purchase starts anew.
#pragma once

#include <optional>

#include "core/time/time_manager.h"

enum class ResetPeriod { kNone, kDay, kWeek, kMonth };

// The last second of the period that `now` lies in.
inline std::optional<DateTime> EndOfPeriod(ResetPeriod period, DateTime now) {
  switch (period) {
    case ResetPeriod::kDay:
      return TimeManager::GetTerminalTimeByDay(now);
    case ResetPeriod::kWeek:
      return TimeManager::GetTerminalTimeByWeek(now);
    case ResetPeriod::kMonth:
      return TimeManager::GetTerminalTimeByMonth(now);
    default:
      return std::nullopt;
  }
}
