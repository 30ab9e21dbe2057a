/*
 * Sorts a loaded model's nodes into the piece's lists by the prefix or suffix of their names, and
 * sets which of them start active. Slots that the piece's kind accepts also get a marker node, and
 * it is the marker, not the model's own node, that the slot list holds. Seats are gathered in
 * model order; sorting and trimming them is a separate step that must follow the reading.
 */
#include "treehouse/furniture/model_nodes.h"

#include <algorithm>
#include <array>

#include "engine/base/collections.h"
#include "render/stage/named_nodes.h"

namespace treehouse {

namespace {

using Category = FurnitureCtrl::Category;

constexpr std::string_view kSeat = "pos_cha_direction_";
constexpr std::string_view kSwitch = "switch_obj_";
constexpr std::string_view kItemSlot = "pos_obj_interior_";
constexpr std::string_view kPosterSlot = "pos_pstr_interior_";
constexpr std::string_view kOn = "__on";
constexpr std::string_view kOff = "__off";
constexpr std::string_view kCamera = "cam_pos_direction_";
constexpr std::string_view kHourHand = "clock_hourhand_";
constexpr std::string_view kMinuteHand = "clock_minutehand_";
constexpr std::string_view kSecondHand = "clock_secondhand_";
// A throw's target, followed by its number, anywhere in the model.
constexpr std::string_view kThrowTarget = "pos_throwing_target_";
constexpr std::string_view kLightKey = "_Interiorlight_";
constexpr std::string_view kSlotSize = "pos_siz";
constexpr float kSlotScalePerUnit = 100;
constexpr float kSlotWithoutSize = 10;
// A poster's slot marker lies in the wall's plane.
constexpr Vec3 kPosterMarkerTurn{90, 0, 0};
// The action kinds whose piece takes one character, whatever its seats.
constexpr std::array kSingleSeatKinds{1020, 2004, 2005, 2006, 2009, 2012, 2016, 2017, 2018, 2020};

// Shelf and poster are told apart by the measured depth, so the kind must be measured before its
// model is read; unmeasured, its depth of 1 makes any wall hanging a shelf.
bool TakesItems(const FurnitureData& kind) { return kind.category() == Category::STAND || kind.IsShelf(); }

bool TakesPosters(const FurnitureData& kind) {
  const Category category = kind.category();
  if (category == Category::WALL_HANGINGS) return !kind.IsPoster();
  return category == Category::INVALID || category == Category::LARGE_FURNITURE || category == Category::STAND ||
         category == Category::GENERAL_MERCHANDISE;
}

void AddSlot(FurnitureSlots& slots, Node& slotNode, const std::string& prefix, const SlotMarkerMaker& makeMarker,
             int layer, bool poster) {
  const std::string& name = slotNode.Name();
  const Ref<Node> marker = makeMarker();
  // The marker takes the slot node's last letter, so "pos_obj_interior_a" gives "depend_a". The
  // name cannot be empty here, as it has already matched a prefix.
  marker->SetName(prefix + name.back());
  marker->SetParent(slotNode);
  if (poster) marker->SetLocalEuler(kPosterMarkerTurn);
  marker->SetLayerRecursively(layer);
  // The slot node is switched on and the marker off, so that activating the marker alone is enough
  // to show it.
  slotNode.SetActive(true);
  marker->SetActive(false);
  slots.push_back({marker, SlotSpace(slotNode)});
}

}  // namespace

std::string LightKeyOf(const std::string& switchName) {
  const std::size_t at = switchName.find(kLightKey);
  // In "switch_obj_Interiorlight_a" the key starts at index 10, with the underscore that ends the
  // prefix, and the result is "_Interiorlight_a".
  return at == std::string::npos || at < 1 ? std::string() : switchName.substr(at);
}

Vec3 SlotSpace(const Node& slotNode) {
  for (const Node* child : slotNode.RawChildren()) {
    // A size child scaled to 50 gives 0.5 world units.
    if (child->Name().starts_with(kSlotSize)) return child->LocalScale() / kSlotScalePerUnit;
  }
  return Vec3(kSlotWithoutSize);
}

void ReadModelNodes(FurnitureCtrl& piece, Node& mdl, const SlotMarkerMaker& makeMarker, int layer) {
  const FurnitureData& kind = *piece.data;
  piece.throwTargets = NamedNodes(mdl, NamedNodes::Depth::kSubtree).Numbered(kThrowTarget);
  for (const Ref<Node>& child : mdl.Children()) {
    const std::string& name = child->Name();
    // The order of these tests decides mixed names: one that starts with "switch_obj_" and ends
    // with "__on" is the switch, not a group.
    if (name.starts_with(kSeat)) {
      piece.chr.push_back(child);
      // A seat without children is switched off but still listed, since its position is what
      // matters for seating.
      child->SetActive(child->ChildCount() > 0);
    } else if (name.starts_with(kSwitch)) {
      // With several switch nodes, the last one read supplies both the node and the light key.
      piece.sw = child;
      child->SetActive(false);
      piece.light = LightKeyOf(name);
    } else if (name.starts_with(kItemSlot)) {
      if (TakesItems(kind) && !name.empty()) AddSlot(piece.grid, *child, "depend_", makeMarker, layer, false);
    } else if (name.starts_with(kPosterSlot)) {
      if (TakesPosters(kind)) AddSlot(piece.pstr, *child, "poster_", makeMarker, layer, true);
    } else if (name.ends_with(kOn)) {
      // Unlike the other branches, the two groups keep the active state they came with.
      piece.on.push_back(child);
    } else if (name.ends_with(kOff)) {
      piece.off.push_back(child);
    } else if (name.starts_with(kCamera)) {
      piece.cam.push_back(child);
      child->SetActive(false);
    } else {
      child->SetActive(true);
      if (name.starts_with(kHourHand)) piece.clockH.push_back(child);
      if (name.starts_with(kMinuteHand)) piece.clockM.push_back(child);
      if (name.starts_with(kSecondHand)) piece.clockS.push_back(child);
    }
  }
}

void SortSeats(FurnitureCtrl& piece) {
  StableSort(piece.chr, [](const Ref<Node>& a, const Ref<Node>& b) { return a->Name() < b->Name(); });
  // The sort must come first, so that the seat kept is the first by name. The size check keeps an
  // empty list from growing to hold a null seat.
  if (Contains(kSingleSeatKinds, piece.data->dat->charaActionId()) && piece.chr.size() >= 2) piece.chr.resize(1);
}

}  // namespace treehouse
