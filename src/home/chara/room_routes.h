// RoomRoutes: what the room's stage offers the characters: spots to stay at, flight paths, the walking routes to the
// furniture places and the categories of those places, all found by the names of the stage's children.
#pragma once

#include <map>
#include <vector>

#include "data/home/home_furniture.h"
#include "engine/scene/node.h"

struct RoomRoutes {
  using Category = HomeFurnitureStatic::Category;

  // Reads the direct children of the stage.
  static RoomRoutes Read(Node& stage, const std::vector<Shared<HomePlacementStatic>>& places);

  // Where a character at a place of that category may go on to; empty for carpets and unknown places.
  static const std::vector<Category>& ChangeCategory(Category from);

  // "root_stay_a", "root_stay_b", ...; a name that ends in "_sit" is a seat.
  std::vector<Ref<Node>> stayData;
  std::vector<Ref<Node>> doubleData;
  std::vector<std::vector<Ref<Node>>> flyData;
  // By placement id: the waypoints from the room's entrance to the furniture.
  std::map<int, std::vector<Ref<Node>>> rootData;
  // In the order of the places, the category that each place with a locator takes.
  std::vector<std::pair<int, Category>> categoryData;
  Ref<Node> posBed;
  Ref<Node> posChr;

  Category CategoryOf(int placementId) const;
};
