/*
 * Derives both the stage and the stage day from the starting hours in the header.
 */
#include "render/stage/stage_time.h"

namespace StageTime {

namespace {

constexpr int kNight = 4;
constexpr int kDaysPerYearKey = 1000;

}  // namespace

int GetStageType(DateTime now) {
  const int hour = now.Hour();
  int count = 0;
  for (const int start : stageTime) {
    // Hour 18 passes 5, 8 and 17 and gives 3; hour 3 passes none, which becomes kNight.
    if (hour < start) break;
    ++count;
  }
  return count == 0 ? kNight : count;
}

int GetStageTime(DateTime now) {
  // At 04:00 on New Year's Day the key is still that of the old year's last day.
  const DateTime day = now.AddHours(-stageTime.front()).Date();
  const int dayOfYear = (day - DateTime::Of(day.Year(), 1, 1)).Days() + 1;
  return day.Year() * kDaysPerYearKey + dayOfYear;
}

}  // namespace StageTime
