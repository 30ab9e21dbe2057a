/*
 * Searches the room's furniture for the rail, comparing node pointers; negative `no` does not
 * count.
 */
#include "treehouse/edit/edit_target.h"

#include <algorithm>

namespace treehouse {

bool RailTaken(const PlacementRoom& room, const Node* rail) {
  return std::ranges::any_of(room.furnitureList, [rail](const Shared<FurnitureCtrl>& piece) {
    return piece->no >= 0 && piece->board.Get() == rail;
  });
}

}  // namespace treehouse
