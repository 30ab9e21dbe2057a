// What a furniture model's node names say: seats, the switch and its light key, small-item and poster slots, the
// groups shown while switched on or off, camera points and clock hands. Only the model root's own children count, each
// by the first rule that its name matches.
#pragma once

#include <functional>
#include <string>

#include "treehouse/furniture/furniture_ctrl.h"

namespace treehouse {

// A new slot marker, not yet placed.
using SlotMarkerMaker = std::function<Ref<Node>()>;

// Reads the children of `mdl` into the piece's lists, and puts a slot marker under each slot that its kind takes (on
// `layer`, inactive). The piece's lists must be empty.
void ReadModelNodes(FurnitureCtrl& piece, Node& mdl, const SlotMarkerMaker& makeMarker, int layer);

// The light key in a switch node's name: from "_Interiorlight_" (found past its first character) to the end; empty
// without one.
std::string LightKeyOf(const std::string& switchName);

// Seats by name; the action kinds for one keep only the first of several.
void SortSeats(FurnitureCtrl& piece);

// A slot's free space: the local scale of its first "pos_siz" child in hundredths, or 10 each way without one.
Vec3 SlotSpace(const Node& slotNode);

}  // namespace treehouse
