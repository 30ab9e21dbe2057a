// PeriodDates: how a period's days are written beside each other, so that a reader can always tell the year.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace PeriodDates {

// "M/d", or "yyyy/M/d" when the period runs into another year or lies in a year other than now's: 6/29 to 12/31
// read on the 1st of January could be either year.
std::string DayPattern(DateTime start, DateTime end, DateTime now);

}  // namespace PeriodDates
