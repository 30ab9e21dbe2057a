// The own room as a stored layout: its placed pieces in list order where they stand now, and the room's music last;
// and whether the room differs from a layout that it was built from or last sent.
#pragma once

#include <optional>
#include <vector>

#include "data/tree_house/tree_house_room.h"
#include "treehouse/furniture/furniture_ctrl.h"

namespace treehouse {

using FurnitureMap = std::vector<TreeHouseFurnitureMapping>;

// `playBgm` (a furniture id) is recorded as the last entry unless it is the room's own music or the player keeps the
// music out of the layout.
std::vector<TreeHouseFurnitureMapping> MakeFurnitureMap(const FurnitureList& room, int playBgm, bool bgmChangeOff);

// The room's layout when it differs from `map` entry by entry (order counts); none when it does not or `map` is none.
std::optional<std::vector<TreeHouseFurnitureMapping>> CheckFurnitureMap(
    const std::optional<std::vector<TreeHouseFurnitureMapping>>& map, const FurnitureList& room, int playBgm,
    bool bgmChangeOff);

// The placed piece's switch as the room has set it by itself (a ceiling light at a change of the time of day), in a
// layout to compare, so that only what the player changed differs from it. Nothing without a layout or that piece.
void FollowSwitch(std::optional<std::vector<TreeHouseFurnitureMapping>>& map, int placementId, bool onoff);

}  // namespace treehouse
