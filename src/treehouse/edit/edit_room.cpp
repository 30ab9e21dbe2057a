/*
 * Scans the furniture list for a piece on the rail, passing over those with negative `no`.
 */
#include "treehouse/edit/edit_room.h"

#include <algorithm>

namespace treehouse {

bool EditRoom::RailTaken(const Node* rail) const {
  return std::ranges::any_of(furnitureList, [rail](const Shared<FurnitureCtrl>& piece) {
    return piece->no >= 0 && piece->board.Get() == rail;
  });
}

}  // namespace treehouse
