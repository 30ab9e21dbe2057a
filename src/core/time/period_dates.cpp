/*
 * Picks the pattern without a year only when start, end and now all lie in one year.
 */
#include "core/time/period_dates.h"

namespace PeriodDates {

namespace {

constexpr std::string_view kDay = "M/d";
constexpr std::string_view kDayWithYear = "yyyy/M/d";

}  // namespace

std::string DayPattern(DateTime start, DateTime end, DateTime now) {
  const bool oneYear = start.Year() == end.Year() && start.Year() == now.Year();
  return std::string(oneYear ? kDay : kDayWithYear);
}

}  // namespace PeriodDates
