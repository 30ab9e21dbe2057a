// The stacking of a room's rugs: a rug lies on every later rug of the list that it overlaps.
#pragma once

#include "treehouse/furniture/furniture_ctrl.h"

namespace treehouse {

// Works out `rug` of every placed rug of the list, leaving out the moving one (which may be none).
void ChkRug(FurnitureList& list, const FurnitureCtrl* furnitureMove);

// Orders a freshly built room by its stored stack index, highest first; pieces of equal index keep their order.
void SortByRug(FurnitureList& list);

}  // namespace treehouse
