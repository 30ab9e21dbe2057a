// The rank-up window of the PvP lobby: the rank before and after, and the rewards of the ranks passed.
#pragma once

#include "engine/base/routine.h"

namespace pvp {

// Ends at once without a window when the season is unknown, a rank is missing or the rank stays.
Routine RankUpEvent(int pvpSeasonId, int befPvpPoint, int nowPvpPoint);

}  // namespace pvp
