// PaperCtrl: one of the room shell's default papers (its walls, its floor, its attic), shown while no paper piece of
// its category is placed, in the day or the night variant.
#pragma once

#include <string>
#include <vector>

#include "data/tree_house/tree_house_furniture.h"
#include "engine/base/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace treehouse {

struct PaperCtrl {
  TreeHouseFurnitureStatic::Category cat = TreeHouseFurnitureStatic::Category::INVALID;
  std::string mdlnam;
  // Shown: no placed paper of its category stands in the room.
  bool enable = false;
  std::string path;
  Ref<Node> mdl;
  std::vector<Ref<gfx::MeshRenderer>> mesh;
  // Drop the model and load it again, for the other time of day.
  bool chgmdl = false;
};

}  // namespace treehouse
