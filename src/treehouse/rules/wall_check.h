// ChkPutWall: whether the wall hanging being moved may hang where it is now: a poster on a slot of the door or of a
// piece, on a board or on free wall; a flat hanging; a board with the posters it carries; a shelf clear of what stands
// below and above it.
#pragma once

#include "treehouse/rules/placement_room.h"

namespace treehouse {

// The place is allowed exactly when the list holds the moving hanging; for a board it also holds the posters it
// carries. Empty when the moving piece is no hanging. Puts the other hangings back on their slots or places first,
// and writes `movdep` of the moving hanging and of carried posters.
std::vector<FurnitureCtrl*> ChkPutWall(PlacementRoom& room);

}  // namespace treehouse
