/*
 * Answers questions about slots by scanning the room's list in order, keeping no state between
 * calls. A slot is matched by the identity of its node, and the holder and owner searches pass
 * over pieces with a negative number, so a slot held only by a piece going away counts as free.
 * Distances are measured to the slot's parent, which therefore has to exist.
 */
#include "treehouse/rules/slot_rules.h"

namespace treehouse {

bool Taken(const PlacementRoom& room, const Node* slot, const FurnitureCtrl* except, Holding holding) {
  // Without this, a null slot would match the first piece that has no support and read as taken.
  if (slot == nullptr) return false;
  for (const Shared<FurnitureCtrl>& piece : room.furnitureList) {
    if (piece.Get() == except || piece->no < 0) continue;
    if (piece->depend.Get() == slot) return true;
    if (holding == Holding::DEPEND_OR_MOVDEP && piece->movdep.Get() == slot) return true;
  }
  return false;
}

FurnitureCtrl* RestingOn(const PlacementRoom& room, const Node* slot) {
  for (const Shared<FurnitureCtrl>& piece : room.furnitureList) {
    if (piece->no >= 0 && piece->depend.Get() == slot) return piece.Get();
  }
  return nullptr;
}

const FurnitureSlot* NearestSlot(const FurnitureSlots& slots, Vec3 point, float within,
                                 const std::function<bool(const FurnitureSlot&)>& passes) {
  const FurnitureSlot* nearest = nullptr;
  float distance = within;
  for (const FurnitureSlot& slot : slots) {
    if (passes && !passes(slot)) continue;
    const float d = glm::distance(point, SlotPlace(slot).Position());
    // A slot exactly at `within` is not found, and of two equally near the earlier stays. Passing
    // in the last distance found carries one search over several lists.
    if (d < distance) {
      nearest = &slot;
      distance = d;
    }
  }
  return nearest;
}

Node& SlotPlace(const Node& slot) { return *slot.Parent(); }
Node& SlotPlace(const FurnitureSlot& slot) { return SlotPlace(*slot.node); }

void StandAt(Node& obj, Vec3 position, float yaw) {
  obj.SetPosition(position);
  obj.SetEuler({0, yaw, 0});
}

const FurnitureCtrl* GridOwner(const PlacementRoom& room, const Node* slot) {
  for (const Shared<FurnitureCtrl>& piece : room.furnitureList) {
    if (piece->no >= 0 && piece->HasGridSlot(slot)) return piece.Get();
  }
  return nullptr;
}

const FurnitureCtrl* PosterOwner(const PlacementRoom& room, const Node* slot) {
  for (const Shared<FurnitureCtrl>& piece : room.furnitureList) {
    if (piece->no >= 0 && piece->HasPosterSlot(slot)) return piece.Get();
  }
  return nullptr;
}

bool Fits(Vec3 space, Vec3 size, bool withDepth) {
  return space.x >= size.x && space.y >= size.y && (!withDepth || space.z >= size.z);
}

}  // namespace treehouse
