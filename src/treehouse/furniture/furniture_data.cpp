#include "treehouse/furniture/furniture_data.h"

#include "engine/scene/node.h"

namespace {

// A size node's scale counts hundredths of a world unit; a wall cell is 12.5 of them and a floor cell 25. A size just
// beyond whole cells (by less than the slack) does not count another cell.
constexpr float kWallCell = 12.5F;
constexpr float kWallSlack = 12.49F;
constexpr float kFloorCell = 25;
constexpr float kFloorSlack = 24.9F;
constexpr float kScalePerUnit = 100;
// Depth scales below these are a poster and a flat hanging.
constexpr float kPosterDepth = 2;
constexpr float kFlatDepth = 10;
// The six letters of the name's size tag start this far before its end.
constexpr std::size_t kTagFromEnd = 10;
constexpr std::size_t kTagLength = 6;

int Cells(float scale, float cell, float slack) { return static_cast<int>((scale + slack) / cell); }

}  // namespace

std::string SizeNodeName(const std::string& modelFileName) {
  if (modelFileName.size() < kTagFromEnd) return {};
  return "siz_obj_" + modelFileName.substr(modelFileName.size() - kTagFromEnd, kTagLength) + "_a";
}

bool FurnitureData::IsFloorFurniture() const {
  const Category kind = category();
  return kind == Category::LARGE_FURNITURE || kind == Category::STAND || kind == Category::GENERAL_MERCHANDISE ||
         kind == Category::RUG;
}

bool FurnitureData::IsPaper() const {
  const Category kind = category();
  return kind == Category::WALL_PAPER || kind == Category::FLOOR_PAPER || kind == Category::CEIL_DECO;
}

void FurnitureData::Measure(const Node& locator) {
  siz = {1, 1, 1};
  objSiz = Vec3(0);
  posY = 0;
  sortSiz = 0;
  if (IsPaper() || category() == Category::CEIL_LIGHT) {
    siz = {0, 0, 0};
    sortSiz = 1;
    objSiz.y = 0.5F;
    return;
  }
  const std::string name = SizeNodeName(dat->modelFileName());
  const Node* node = nullptr;
  for (const Node* child : locator.RawChildren()) {
    if (!name.empty() && child->Name() == name) {
      node = child;
      break;
    }
  }
  if (node == nullptr) return;
  const Vec3 scale = node->LocalScale();
  if (IsWallItem()) {
    siz.x = Cells(scale.x, kWallCell, kWallSlack);
    siz.y = Cells(scale.y, kWallCell, kWallSlack);
    siz.z = scale.z < kPosterDepth ? -1 : scale.z < kFlatDepth ? 0 : Cells(scale.z, kFloorCell, kFloorSlack);
    sortSiz = siz.x * siz.y;
  } else {
    siz = {Cells(scale.x, kFloorCell, kFloorSlack), Cells(scale.y, kFloorCell, kFloorSlack),
           Cells(scale.z, kFloorCell, kFloorSlack)};
    sortSiz = siz.x * siz.z;
  }
  objSiz = scale / kScalePerUnit;
  if (category() == Category::CURTAIN) posY = node->Position().y * 0.5F;
}
