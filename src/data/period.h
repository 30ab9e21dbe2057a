// Whether a time lies in a period of the master data. Which of the two applies differs from table to table.
#pragma once

#include "engine/base/date_time.h"

constexpr bool IsWithin(DateTime time, DateTime start, DateTime end) { return start <= time && time <= end; }
constexpr bool IsStrictlyWithin(DateTime time, DateTime start, DateTime end) { return start < time && time < end; }
