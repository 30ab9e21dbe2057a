// The own room's layout as the server last had it, and every send of it: the edit's decisions, the saved layouts'
// loads, the leave for a visit and the leave of the scene each go through these, so that what counts as changed and
// what is kept as sent is decided once.
#pragma once

#include <optional>

#include "treehouse/furniture/furniture_map.h"
#include "treehouse/scene/tree_house_state.h"

namespace treehouse {

// Whether the player keeps the room's music out of its layout.
bool MusicKeptOutOfLayout();

// Sends the room's layout when it differs from the one last sent, which it then is; none when nothing was sent (also
// when no layout has been kept since the room was built, as during a visit).
std::optional<FurnitureMap> SendChangedLayout(TreeHouseState& state);

// Sends the layout whatever was sent last; it is then the one last sent.
void SendLayout(TreeHouseState& state, FurnitureMap layout);

}  // namespace treehouse
