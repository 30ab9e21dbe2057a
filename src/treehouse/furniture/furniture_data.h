// FurnitureData: one furniture kind as the tree house lists and places it, with its size measured from the room's
// locator.
#pragma once

#include "data/tree_house/tree_house_furniture.h"
#include "engine/base/geometry.h"
#include "engine/base/shared.h"

class Node;

struct FurnitureData {
  using Category = TreeHouseFurnitureStatic::Category;

  explicit FurnitureData(Shared<TreeHouseFurnitureStatic> kind) : dat(std::move(kind)) {}

  // Reads the kind's size node ("siz_obj_" and six letters of the model's name) among the locator's children; a kind
  // without one keeps the size of one cell.
  void Measure(const Node& locator);

  Category category() const { return dat->category(); }
  int id() const { return dat->GetId(); }
  // Large furniture, stands, merchandise and rugs.
  bool IsFloorFurniture() const;
  // Hangings and curtains.
  bool IsWallItem() const { return category() == Category::WALL_HANGINGS || category() == Category::CURTAIN; }
  // Wall and floor papers and ceiling decorations: one of each kind fills the room.
  bool IsPaper() const;
  bool IsPoster() const { return category() == Category::WALL_HANGINGS && siz.z < 0; }
  bool IsShelf() const { return category() == Category::WALL_HANGINGS && siz.z >= 1; }

  Shared<TreeHouseFurnitureStatic> dat;
  // Grid cells; for wall items x and y count half cells and z is -1 (a poster), 0 (flat) or a shelf's depth.
  Vec3Int siz{1, 1, 1};
  int sortSiz = 0;
  // World units.
  Vec3 objSiz{0};
  // The vertical centre of a curtain's outline.
  float posY = 0;
  int num = 0;
};

// The name of a kind's size node, or empty for a model name too short to carry one.
std::string SizeNodeName(const std::string& modelFileName);
