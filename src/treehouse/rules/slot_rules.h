// The questions that the placement checks ask of slots: who holds one, which is nearest, and where a piece resting on
// one stands.
#pragma once

#include <functional>

#include "treehouse/rules/placement_room.h"

namespace treehouse {

// No distance is this far: the start of every nearest search.
inline constexpr float kFarAway = 99999;

// Another piece of the room (not `except`, not going away) holds the slot as its support, or also as its candidate.
enum class Holding { DEPEND, DEPEND_OR_MOVDEP };
bool Taken(const PlacementRoom& room, const Node* slot, const FurnitureCtrl* except, Holding holding);

// The first piece of the room (not going away) whose support is the slot.
FurnitureCtrl* RestingOn(const PlacementRoom& room, const Node* slot);

// The slot whose node's parent is nearest to the point, strictly nearer replacing, among those that pass; none
// beyond `within`.
const FurnitureSlot* NearestSlot(const FurnitureSlots& slots, Vec3 point, float within = kFarAway,
                                 const std::function<bool(const FurnitureSlot&)>& passes = {});

// The slot's parent node: where a resting piece stands.
Node& SlotPlace(const FurnitureSlot& slot);
Node& SlotPlace(const Node& slot);

// Sets a root's world position and yaw, upright.
void StandAt(Node& obj, Vec3 position, float yaw);

// A piece of furniture that offers the slot among its small-item slots (going-away pieces aside), or none.
const FurnitureCtrl* GridOwner(const PlacementRoom& room, const Node* slot);
const FurnitureCtrl* PosterOwner(const PlacementRoom& room, const Node* slot);

// The free space fits the piece's real size in x and y (and z when asked).
bool Fits(Vec3 space, Vec3 size, bool withDepth);

}  // namespace treehouse
