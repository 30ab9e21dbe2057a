// GameAppearanceUtill: which title logo and home room models are in force at a time.
#pragma once

#include "data/mst/mst_general.h"
#include "engine/base/date_time.h"

namespace GameAppearanceUtill {

// The first row whose period holds the time, both ends included; without one, a row with empty paths.
MstRow<MstGameAppearanceData> GetMstGameAppearanceData(DateTime time);

}  // namespace GameAppearanceUtill
