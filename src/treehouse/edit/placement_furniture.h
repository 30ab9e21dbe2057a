// PlacementFurniture: once a frame, the piece being placed follows the drag target over the floor grid, a wall or a
// curtain rail, stops at the grids' edges, snaps to whole cells once the finger is lifted, and tells the OK button
// whether the spot may be taken. The free curtain rails show while a curtain is placed.
#pragma once

#include "treehouse/edit/edit_target.h"
#include "treehouse/edit/furniture_edit.h"
#include "treehouse/scene/tree_house_state.h"

namespace treehouse {

// The tint of a free curtain rail.
inline constexpr Color kFreeRailTint{0, 0, 0.5F, 0.25F};

void PlacementFurniture(const TreeHouseState& state, PlacementRoom& room, EditTarget& target, EditScreen& screen);

}  // namespace treehouse
