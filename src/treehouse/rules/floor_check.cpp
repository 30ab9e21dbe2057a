/*
 * Decides whether the dragged piece may stay where it is on the floor, a stand or a shelf, and
 * answers with a list that holds that piece only when it may. ChkPutFloor first undoes what an
 * earlier call did to the other merchandise, then files the pieces that the dragged one meets into
 * overlap lists and hands these to the check of its category. The checks write `movdep`, the slot
 * or support a piece would take for now, while `depend`, the decided one, is only read here.
 */
#include "treehouse/rules/floor_check.h"

#include <algorithm>
#include <string>

#include "treehouse/rules/grid_probes.h"
#include "treehouse/rules/placement_geometry.h"
#include "treehouse/rules/slot_rules.h"

namespace treehouse {
namespace {

using Category = FurnitureCtrl::Category;
using Pieces = std::vector<FurnitureCtrl*>;

// Heights closer than this count as touching.
constexpr float kClearance = 0.005F;

bool IsShelf(const FurnitureCtrl& piece) { return piece.data->IsShelf(); }
bool Contains(const Pieces& pieces, const FurnitureCtrl* piece) {
  return std::ranges::find(pieces, piece) != pieces.end();
}

// Merchandise that rests on a slot goes back onto it; the rest goes back where it was decided.
void PutMerchandiseBack(PlacementRoom& room) {
  for (const Shared<FurnitureCtrl>& piece : room.furnitureList) {
    FurnitureCtrl& goods = *piece;
    // The moving piece is passed over because OnFloor and CheckMerchandise still read the `movdep`
    // that it brings into this call.
    if (&goods == room.furnitureMove || !goods.Is(Category::GENERAL_MERCHANDISE)) continue;
    goods.movdep = nullptr;
    if (goods.depend && GridOwner(room, goods.depend.Get()) != nullptr) {
      const Node& place = SlotPlace(*goods.depend);
      StandAt(*goods.obj, place.Position(), place.Euler().y + goods.dir);
    } else {
      StandAt(*goods.obj, goods.pos, goods.dir);
    }
  }
}

bool OnFloor(const PlacementRoom& room, const FurnitureCtrl& moving, const std::vector<Vec3>& footprint) {
  // A piece tied to a slot or support needs no floor below it; any other is refused as soon as one
  // corner leaves the grid.
  if (moving.movdep) return true;
  return std::ranges::all_of(footprint, [&](Vec3 corner) { return FloorGridBelow(room, corner); });
}

// Merchandise with a `depend` is left out of the overlap lists, so CheckStand looks for it through
// the stand's slots instead. A wall hanging counts only from a `siz.z` of 1.
bool Compared(const FurnitureCtrl& piece) {
  if (piece.no < 0 || piece.data->IsPaper()) return false;
  switch (piece.category()) {
    case Category::CEIL_LIGHT:
    case Category::CURTAIN:
      return false;
    case Category::GENERAL_MERCHANDISE:
      return !piece.depend;
    case Category::WALL_HANGINGS:
      return piece.data->siz.z >= 1;
    default:
      return true;
  }
}

OverlapLists FileOverlaps(const PlacementRoom& room, const FurnitureCtrl& moving, const std::vector<Vec3>& footprint) {
  OverlapLists lists(moving.Position(), footprint, &ChkFloor);
  for (const Shared<FurnitureCtrl>& piece : room.furnitureList) {
    if (piece.Get() == &moving || !Compared(*piece)) continue;
    // ChkFloor reads x and z only, so a shelf is filed by its projection on the floor; the checks
    // compare its height afterwards.
    lists.File(*piece, IsShelf(*piece) ? piece->ShelfQuad() : piece->corner);
  }
  return lists;
}

// Whether the piece on the slot, or its footprint, meets the shelf's floor projection.
bool ReachesUnder(const FurnitureCtrl& goods, const FurnitureCtrl& shelf, const std::vector<Vec3>& quad) {
  const std::vector<Vec3> footprint = CalcFloorCorner(*goods.obj, *goods.data);
  if (ChkFloor(goods.Position(), quad)) return true;
  if (std::ranges::any_of(footprint, [&](Vec3 point) { return ChkFloor(point, quad); })) return true;
  if (ChkFloor(shelf.Position(), footprint)) return true;
  return std::ranges::any_of(quad, [&](Vec3 point) { return ChkFloor(point, footprint); });
}

Pieces CheckStand(PlacementRoom& room, FurnitureCtrl& stand, bool onFloor, const OverlapLists& lists) {
  bool ok = onFloor && !lists.Any([](const FurnitureCtrl& piece) {
    return piece.Is(Category::STAND) || piece.Is(Category::LARGE_FURNITURE);
  });
  Pieces result;
  // Loose merchandise whose centre lies within the stand's footprint is to be lifted onto it;
  // merchandise met only at a corner refuses the place.
  for (FurnitureCtrl* piece : lists.O(0)) {
    if (piece->Is(Category::GENERAL_MERCHANDISE)) result.push_back(piece);
  }
  if (ok) {
    ok = !lists.AnyAtCorners([&](const FurnitureCtrl& piece) {
      return piece.Is(Category::GENERAL_MERCHANDISE) && !Contains(result, &piece);
    });
  }
  for (FurnitureCtrl* goods : result) {
    // Slots are given out in turn through `movdep`: when two pieces are nearest to the same slot,
    // the first gets it, and the second is tied to the stand itself and refuses the place, even if
    // another slot is free.
    const FurnitureSlot* slot = NearestSlot(stand.grid, goods->Position(), kFarAway, [&](const FurnitureSlot& each) {
      return Fits(each.space, goods->data->objSiz, true);
    });
    if (slot != nullptr && !Taken(room, slot->node.Get(), goods, Holding::DEPEND_OR_MOVDEP)) {
      goods->movdep = slot->node;
    } else {
      goods->movdep = stand.obj;
      ok = false;
    }
  }
  if (!ok) return result;
  const float top = stand.Height() + stand.data->objSiz.y;
  const Pieces shelves = lists.All(&IsShelf);
  for (const FurnitureCtrl* shelf : shelves) {
    // With a shelf's lower edge at 1.0, a stand whose top is at 1.004 passes and one at 1.006 is
    // refused.
    if (top > shelf->corner[2].y + kClearance) return result;
  }
  for (const FurnitureCtrl* shelf : shelves) {
    const std::vector<Vec3> quad = shelf->ShelfQuad();
    const float bottom = quad[0].y + kClearance;
    for (const FurnitureSlot& slot : stand.grid) {
      const FurnitureCtrl* goods = RestingOn(room, slot.node.Get());
      if (goods == nullptr || goods->Height() + goods->data->objSiz.y - kClearance < bottom) continue;
      if (ReachesUnder(*goods, *shelf, quad)) return result;
    }
  }
  result.push_back(&stand);
  return result;
}

Pieces CheckRug(PlacementRoom& room, FurnitureCtrl& rug, bool onFloor, const OverlapLists& lists) {
  int count = 1;
  bool refused = !onFloor;
  if (onFloor) {
    int highest = -1;
    for (const FurnitureCtrl* other : lists.All([](const FurnitureCtrl& piece) { return piece.Is(Category::RUG); })) {
      highest = std::max(highest, other->rug);
    }
    // `rug` counts layers from 0, and -1 stands for no rug below, which gives 1. A highest layer
    // of 1 gives 3, still within rugStack; a highest layer of 2 gives a red 4 and a refusal.
    count = highest + 2;
  }
  std::string text = std::to_string(count);
  if (count > rugStack) {
    text = "<color=red>" + text + "</color>";
    refused = true;
  }
  room.carpetNum = text + "/" + std::to_string(rugStack);
  if (refused) return {};
  return {&rug};
}

Pieces CheckMerchandise(PlacementRoom& room, FurnitureCtrl& goods, bool onFloor, const OverlapLists& lists) {
  const float height = goods.Height();
  Pieces result;
  for (FurnitureCtrl* piece : lists.M(0)) {
    if (piece->Is(Category::STAND)) result.push_back(piece);
  }
  for (FurnitureCtrl* piece : lists.M(0)) {
    if (IsShelf(*piece) && piece->corner[2].y < height) result.push_back(piece);
  }
  Ref<Node> support;
  float nearestAcross = kFarAway;
  const FurnitureSlot* slot = nullptr;
  float nearestSlot = kFarAway;
  float y = height;
  float yy = -1;
  for (const FurnitureCtrl* candidate : result) {
    if (IsShelf(*candidate)) {
      // A shelf can carry the goods only if `movdep` already names it or one of its slots; a stand
      // needs no such tie.
      const bool onThisShelf =
          goods.movdep && (goods.movdep == candidate->obj || candidate->HasGridSlot(goods.movdep.Get()));
      if (!onThisShelf || height < candidate->corner[2].y + kClearance) continue;
    }
    if (yy > candidate->Height()) continue;
    const Vec3 apart = goods.Position() - candidate->Position();
    if (const float across = glm::length(Vec2(apart.x, apart.z)); across < nearestAcross) {
      support = candidate->obj;
      yy = candidate->Height();
      nearestAcross = across;
    }
    for (const FurnitureSlot& each : candidate->grid) {
      // The slot is chosen by distance in space, the support only by distance across the floor.
      // `y` takes the slot's height, since the goods would rest there and not where they are
      // dragged.
      const float d = glm::distance(goods.Position(), SlotPlace(each).Position());
      if (d < nearestSlot) {
        slot = &each;
        y = SlotPlace(each).Position().y;
        yy = candidate->Height();
        nearestSlot = d;
      }
    }
  }
  bool ok = false;
  if (!support) {
    goods.movdep = nullptr;
    ok = onFloor;
  } else if (slot == nullptr ||
             (slot->node != goods.depend && Taken(room, slot->node.Get(), &goods, Holding::DEPEND))) {
    // Tied to the support itself, the goods are refused here, but a later call can still tell
    // which shelf they belong to.
    goods.movdep = support;
    ok = false;
  } else {
    goods.movdep = slot->node;
    ok = onFloor && Fits(slot->space, goods.data->objSiz, true);
  }
  if (ok && !goods.movdep) {
    ok = !lists.Any([](const FurnitureCtrl& piece) {
      return piece.Is(Category::GENERAL_MERCHANDISE) || piece.Is(Category::STAND) ||
             piece.Is(Category::LARGE_FURNITURE);
    });
  }
  const float top = y + goods.data->objSiz.y;
  if (!ok) return result;
  const bool blocked = lists.Any([&](const FurnitureCtrl& piece) {
    if (!IsShelf(piece)) return false;
    if (goods.movdep && (goods.movdep == piece.obj || piece.HasGridSlot(goods.movdep.Get()))) return false;
    // Blocked when the heights overlap: for a shelf from 1.0 to 1.5, goods at 0.8 that are 0.3
    // high reach 1.1 and are blocked, while goods 0.1 high end at 0.9 and pass below.
    return y <= piece.corner[0].y - kClearance && top >= piece.corner[2].y + kClearance;
  });
  if (blocked) return result;
  result.push_back(&goods);
  return result;
}

Pieces CheckLarge(FurnitureCtrl& piece, bool onFloor, const OverlapLists& lists) {
  if (!onFloor) return {};
  const float top = piece.Height() + piece.data->objSiz.y;
  const bool blocked = lists.Any([&](const FurnitureCtrl& other) {
    if (other.Is(Category::RUG)) return false;
    return !(IsShelf(other) && other.corner[2].y + kClearance > top);
  });
  if (blocked) return {};
  return {&piece};
}

}  // namespace

std::vector<FurnitureCtrl*> ChkPutFloor(PlacementRoom& room) {
  // Runs even when nothing is moving, and before the overlaps are filed, since it shifts pieces
  // and clears the `movdep` that a moving stand gave them.
  PutMerchandiseBack(room);
  if (room.furnitureMove == nullptr) return {};
  FurnitureCtrl& moving = *room.furnitureMove;
  const std::vector<Vec3> footprint = CalcFloorCorner(*moving.obj, *moving.data);
  const bool onFloor = OnFloor(room, moving, footprint);
  const OverlapLists lists = FileOverlaps(room, moving, footprint);
  switch (moving.category()) {
    case Category::STAND:
      return CheckStand(room, moving, onFloor, lists);
    case Category::RUG:
      return CheckRug(room, moving, onFloor, lists);
    case Category::GENERAL_MERCHANDISE:
      return CheckMerchandise(room, moving, onFloor, lists);
    default:
      return CheckLarge(moving, onFloor, lists);
  }
}

}  // namespace treehouse
