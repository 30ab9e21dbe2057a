// PlacementRoom: what the placement rules see of the own room while it is edited: its pieces in list order, the
// piece being moved, the floor and wall grids that rays probe, and the poster slots of the door.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "treehouse/furniture/furniture_ctrl.h"

namespace treehouse {

// The most rug layers at one spot.
inline constexpr int rugStack = 3;

struct PlacementRoom {
  FurnitureList furnitureList;
  // One of furnitureList, or none.
  FurnitureCtrl* furnitureMove = nullptr;
  // Nodes with colliders, hit by the rules' rays.
  Ref<Node> floorGrid;
  Ref<Node> wallGrid;
  FurnitureSlots doorPstr;
  // The rug counter's text, as the floor check last wrote it for a moving rug.
  std::string carpetNum;
};

}  // namespace treehouse
