// Builds the level table from the cumulative experience of the player, character, bond and photo level rows.
#pragma once

#include <vector>

#include "data/server_mst/game_level_info.h"
#include "engine/base/date_time.h"

namespace ORVFW::Mst {
class MstManager;
}

// Rows released after `now` are left out. So is, with a report, a repeated row or one that lacks the level below.
std::vector<GameLevelInfo> BuildLevelTable(const ORVFW::Mst::MstManager& mst, DateTime now);
