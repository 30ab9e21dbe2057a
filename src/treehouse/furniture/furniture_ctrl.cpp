/*
 * Works out a piece's four corners and its reach from the wall out of its cell size and its root's
 * transform, and derives its loading state from its fields. The constructor computes the corners
 * at once, so the data must be there, and for pieces other than papers the root too. Corners are
 * stored in world space, so CalcCorner has to run again after the root moves or turns.
 */
#include "treehouse/furniture/furniture_ctrl.h"

#include <algorithm>

namespace {

// Half a floor cell and half a wall cell, in world units.
constexpr float kFloorHalfCell = 0.25F;
constexpr float kWallHalfCell = 0.125F;
// A wall item reaches at least this far into the room.
constexpr float kLeastDepth = 0.2F;

}  // namespace

// The result points into `slots` and goes stale when that list changes. Null is refused first, as
// it would otherwise match a slot whose node is unset.
const FurnitureSlot* FindSlot(const FurnitureSlots& slots, const Node* node) {
  if (node == nullptr) return nullptr;
  const auto found = std::ranges::find_if(slots, [node](const FurnitureSlot& slot) { return slot.node.Get() == node; });
  return found == slots.end() ? nullptr : &*found;
}

FurnitureCtrl::FurnitureCtrl(int no, Shared<FurnitureData> data, Vec3 pos, float dir, Ref<Node> obj, bool onoff)
    : no(no), data(std::move(data)), pos(pos), dir(dir), obj(std::move(obj)), onoff(onoff) {
  CalcCorner();
}

// The number outranks the rest, so a piece marked while loading already counts as REMOVED.
FurnitureCtrl::ModelState FurnitureCtrl::modelState() const {
  if (no < 0) return obj ? ModelState::REMOVED : ModelState::DESTROYED;
  if (mdl) return ModelState::SHOWN;
  return path.empty() ? ModelState::CREATED : ModelState::LOADING;
}

void FurnitureCtrl::CalcCorner() {
  if (data->IsPaper()) {
    corner.assign(4, Vec3(0));
    walloff = Vec3(0);
    return;
  }
  const bool wall = data->IsWallItem();
  const float cell = wall ? kWallHalfCell : kFloorHalfCell;
  const float halfWidth = static_cast<float>(data->siz.x) * cell;
  float halfHeight = static_cast<float>(data->siz.y) * cell;
  float depth = std::max(static_cast<float>(data->siz.z) * kFloorHalfCell, kLeastDepth);
  // The zero in w drops the root's position: this is an offset to add to corners, not a point.
  walloff = obj->WorldMatrix() * Vec4(0, 0, -depth, 0);
  float centre = 0;
  if (wall) {
    centre = data->posY;
    depth = 0;
  } else if (data->category() == Category::CEIL_LIGHT) {
    centre = -data->objSiz.y;
  } else {
    halfHeight = 0;
  }
  // Wall items have no depth here and form an upright rectangle; floor pieces have no height and
  // form a flat footprint. A floor piece 2 cells wide reaches 0.5 to either side, a wall item
  // 0.25.
  corner = {obj->TransformPoint({halfWidth, centre + halfHeight, depth}),
            obj->TransformPoint({-halfWidth, centre + halfHeight, depth}),
            obj->TransformPoint({-halfWidth, centre - halfHeight, -depth}),
            obj->TransformPoint({halfWidth, centre - halfHeight, -depth})};
}

// Corners 3 and 2 are a wall item's lower edge, which `walloff` extends into the room.
std::vector<Vec3> FurnitureCtrl::ShelfQuad() const {
  return {corner[3], corner[2], corner[2] + walloff, corner[3] + walloff};
}
