// FurnitureRoom: the parts of the tree house that build a room's pieces, in a field of their own, for a fixture whose
// world is already there.
#pragma once

#include "engine/render/camera.h"
#include "treehouse/furniture/ctrl_furniture.h"
#include "treehouse/stage/tree_house_stage.h"
#include "treehouse/stage/tree_house_view.h"

namespace treehouse {

struct FurnitureRoom {
  TreeHouseState state;
  Node& field = Node::Create("field");
  Node& furnitureNode = Node::Create("Furniture", field);
  gfx::Camera& camera = Node::Create("Camera", field).Add<gfx::Camera>();
  TreeHouseView view{state, field, camera};
  TreeHouseStage stage{state, field, camera};
  CtrlFurniture furniture{state, field, furnitureNode, camera, view, stage};
};

}  // namespace treehouse
