// The rules of the furniture's edit mode, over the working placement map: what a tap on an icon changes, what a save
// sends, and how the bond bonus is written.
#pragma once

#include <string>
#include <vector>

#include "data/home/home_furniture.h"

namespace FurnitureEdits {

using Map = std::vector<HomeFurnitureMapping>;

// Puts the piece (0 for the empty entry) at the place. A piece that stands elsewhere swaps places with what stood here.
// False when nothing changed.
bool Place(Map& map, int placementId, int furnitureId);

// The places of `working` that differ from `saved`, and those that `saved` filled and `working` has emptied.
Map Changes(const Map& working, const Map& saved);

// The server's map as the room may show it: pieces that are not owned, or are unknown, leave their places empty.
Map Shown(const Map& saved, const std::vector<int>& owned, const std::vector<int>& known);

// Hundredths of a percent as the bond bonus shows them: 150 gives "1.5", 105 "1.05", 100 "1".
std::string Percent(int hundredths);

}  // namespace FurnitureEdits
