// ChkPutFloor: whether the piece being moved may stand where it is now on the floor, on a stand or on a shelf, and
// which slot it, or what a stand carries, would rest on.
#pragma once

#include "treehouse/rules/placement_room.h"

namespace treehouse {

// The place is allowed exactly when the list holds the moving piece. It may also hold the merchandise that a moving
// stand carries or the supports a piece of merchandise was matched against. Puts the other merchandise back on its
// slots first, and writes `movdep` and, for a rug, the room's rug counter.
std::vector<FurnitureCtrl*> ChkPutFloor(PlacementRoom& room);

}  // namespace treehouse
