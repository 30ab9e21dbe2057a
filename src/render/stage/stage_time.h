// The home's time zones: which stage of the day a moment of the server clock shows, and on which stage day it falls.
#pragma once

#include <array>

#include "engine/base/date_time.h"

namespace StageTime {

// The first hours of the morning, noon, evening and night.
inline constexpr std::array stageTime{5, 8, 17, 19};

// 1 morning, 2 noon, 3 evening, 4 night (also before the first morning hour).
int GetStageType(DateTime now);
// The day as the room counts it, which begins with the morning: year * 1000 + day of the year.
int GetStageTime(DateTime now);

}  // namespace StageTime
