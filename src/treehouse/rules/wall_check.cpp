/*
 * Judges the place of the moving wall hanging and answers with a list of pieces, which may hold
 * carried posters even when the hanging itself is refused. The other hangings go back to their
 * stored poses first, because the later tests measure against them. A poster within reach of a
 * slot is settled there; whatever remains must lie flat on the wall, and then the hangings it
 * overlaps are filed and judged by the rule for its kind. Slot choices pass through `movdep`,
 * which the checks write and the occupancy tests read.
 */
#include "treehouse/rules/wall_check.h"

#include <algorithm>
#include <cmath>

#include "treehouse/rules/grid_probes.h"
#include "treehouse/rules/placement_geometry.h"
#include "treehouse/rules/slot_rules.h"

namespace treehouse {
namespace {

using Category = FurnitureCtrl::Category;
using Pieces = std::vector<FurnitureCtrl*>;

constexpr float kClearance = 0.005F;
// The moving hanging's rectangle is taken this much inside its cells, another's around a door slot this much.
constexpr float kMovingInset = 0.005F;
constexpr float kOtherInset = 0.05F;
// A poster this near to a slot is on it.
constexpr float kSlotReach = 0.1F;
// Wall contact is tested along the bottom edge at this spacing.
constexpr float kContactSpacing = 1.25F;
constexpr float kWallHalfCell = 0.125F;
constexpr float kFloorHalfCell = 0.25F;
constexpr float kShelfDepthInset = 0.05F;
// Hangings turned further apart than this are on different walls.
constexpr float kSameWall = 10;

bool IsHanging(const FurnitureCtrl& piece) { return piece.Is(Category::WALL_HANGINGS); }

void PutHangingsBack(PlacementRoom& room) {
  for (const Shared<FurnitureCtrl>& piece : room.furnitureList) {
    FurnitureCtrl& hanging = *piece;
    if (&hanging == room.furnitureMove || !IsHanging(hanging)) continue;
    // A candidate left by an earlier check would otherwise still make its slot read as taken.
    hanging.movdep = nullptr;
    const Node* slot = hanging.depend.Get();
    // The stored slot counts only while the door or a piece not going away offers it; failing
    // that, the hanging returns to its own stored position and yaw.
    if (slot != nullptr && (FindSlot(room.doorPstr, slot) != nullptr || PosterOwner(room, slot) != nullptr)) {
      const Node& place = SlotPlace(*slot);
      hanging.obj->SetPosition(place.Position());
      hanging.obj->SetRotation(place.Rotation());
    } else {
      StandAt(*hanging.obj, hanging.pos, hanging.dir);
    }
  }
}

bool Meets(Vec3 position, std::span<const Vec3> outline, Vec3 otherPosition, std::span<const Vec3> otherOutline,
           OverlapLists::Inside inside) {
  const auto within = [&](std::span<const Vec3> points, std::span<const Vec3> around) {
    return std::ranges::any_of(points, [&](Vec3 point) { return inside(point, around); });
  };
  // Corners alone would miss a wide and a tall rectangle crossing at their middles, where neither
  // has a corner inside the other; the two positions catch that.
  return inside(position, otherOutline) || within(outline, otherOutline) || inside(otherPosition, outline) ||
         within(otherOutline, outline);
}

// The piece (not the moving one, not going away) holding the slot as its support or candidate.
const FurnitureCtrl* HolderOf(const PlacementRoom& room, const Node* slot, const FurnitureCtrl* except) {
  for (const Shared<FurnitureCtrl>& piece : room.furnitureList) {
    if (piece.Get() == except || piece->no < 0) continue;
    if (piece->depend.Get() == slot || piece->movdep.Get() == slot) return piece.Get();
  }
  return nullptr;
}

// A poster near a slot of the door, or else of a piece; nothing when no slot is within reach.
std::optional<Pieces> PosterOnSlot(PlacementRoom& room, FurnitureCtrl& poster, std::span<const Vec3> rectangle) {
  // Three answers are possible: no value sends the poster on to the free-wall checks, an empty
  // list refuses it, and a list holding it allows it.
  const Vec3 position = poster.Position();
  const Vec3 size = poster.data->objSiz;
  if (const FurnitureSlot* door = NearestSlot(room.doorPstr, position, kSlotReach)) {
    // The poster's present slot is accepted without asking who else holds it. A door slot within
    // reach also wins over a nearer slot of a piece.
    if (door->node != poster.depend && Taken(room, door->node.Get(), &poster, Holding::DEPEND_OR_MOVDEP)) {
      return Pieces{};
    }
    // Written before the size test, so a refused poster can still carry a candidate; the returned
    // list alone tells whether the place is allowed.
    poster.movdep = door->node;
    if (!Fits(door->space, size, false)) return Pieces{};
    for (const FurnitureSlot& other : room.doorPstr) {
      if (&other == door) continue;
      const FurnitureCtrl* holder = HolderOf(room, other.node.Get(), &poster);
      if (holder == nullptr) continue;
      const std::vector<Vec3> around = WallRectangle(*holder->obj, *holder->data, kOtherInset);
      if (Meets(position, rectangle, holder->Position(), around, &ChkWall)) return Pieces{};
    }
    return Pieces{&poster};
  }
  const FurnitureSlot* nearest = nullptr;
  // Each find lowers the limit for the next piece, so the nearest slot of the whole room wins:
  // after one at 0.08, another at 0.05 replaces it and one at 0.09 does not.
  float distance = kSlotReach;
  for (const Shared<FurnitureCtrl>& piece : room.furnitureList) {
    if (const FurnitureSlot* slot = NearestSlot(piece->pstr, position, distance)) {
      nearest = slot;
      distance = glm::distance(position, SlotPlace(*slot).Position());
    }
  }
  if (nearest == nullptr) return std::nullopt;
  Pieces result;
  if (nearest->node == poster.depend || !Taken(room, nearest->node.Get(), &poster, Holding::DEPEND_OR_MOVDEP)) {
    poster.movdep = nearest->node;
    if (Fits(nearest->space, size, false)) result.push_back(&poster);
  }
  return result;
}

bool FlatOnWall(const PlacementRoom& room, const FurnitureCtrl& hanging, std::vector<Vec3> points) {
  const Node& obj = *hanging.obj;
  const float v = static_cast<float>(hanging.data->siz.x) * kWallHalfCell - kMovingInset;
  const float w = static_cast<float>(hanging.data->siz.y) * kWallHalfCell - kMovingInset;
  // Adds points between the bottom corners, so that a gap in the wall under a wide hanging is
  // noticed. With siz.x 12, v is 1.495 and the added points lie at -0.245 and 1.005.
  for (float x = -v + kContactSpacing; x < v; x += kContactSpacing) points.push_back(obj.TransformPoint({x, -w, 0}));
  const Vec3 forward = obj.Forward();
  // Each probe starts one step back from its point and looks along the hanging's forward
  // direction, so it does not begin on the wall face itself.
  return std::ranges::all_of(points, [&](Vec3 point) { return WallFaceAhead(room, point - forward, forward); });
}

float Yaw(const FurnitureCtrl& piece) { return piece.obj->Euler().y; }

OverlapLists FileOverlaps(const PlacementRoom& room, const FurnitureCtrl& moving, std::span<const Vec3> rectangle) {
  OverlapLists lists(moving.Position(), rectangle, &ChkWall);
  for (const Shared<FurnitureCtrl>& piece : room.furnitureList) {
    FurnitureCtrl& other = *piece;
    // Hangings resting on a slot are left out here: they are judged through the slot's occupancy
    // or the piece that carries them.
    if (&other == &moving || other.no < 0 || !IsHanging(other) || other.depend) continue;
    if (std::abs(DeltaAngle(Yaw(other), Yaw(moving))) > kSameWall) continue;
    lists.File(other, other.corner);
  }
  return lists;
}

bool Always(const FurnitureCtrl& /*piece*/) { return true; }

Pieces CheckShelf(PlacementRoom& room, FurnitureCtrl& shelf, std::span<const Vec3> rectangle,
                  const OverlapLists& lists) {
  if (lists.Any(&Always)) return {};
  const float top = rectangle[0].y;
  const float depth = static_cast<float>(shelf.data->siz.z) * kFloorHalfCell - kShelfDepthInset;
  // Local forward faces the wall, so the shelf's depth runs the opposite way: siz.z 2 gives 2 *
  // 0.25 - 0.05 = 0.45 out into the room.
  const Vec3 e = shelf.obj->Rotation() * Vec3(0, 0, -depth);
  const std::vector<Vec3> projection = ProjectEdge(rectangle, e);
  std::vector<const FurnitureCtrl*> above;
  for (const Shared<FurnitureCtrl>& piece : room.furnitureList) {
    const FurnitureCtrl& other = *piece;
    if (&other == &shelf || other.no < 0 || other.data->IsPaper() || other.Is(Category::CEIL_LIGHT) ||
        other.Is(Category::CURTAIN)) {
      continue;
    }
    if (IsHanging(other)) {
      // Hangings with depth above this shelf do not block it by themselves; they are kept for the
      // test against its goods. With the top at 2.0, a corner height of 1.996 still counts as
      // above, 1.99 does not.
      if (!other.depend && other.data->siz.z > 0 && top < other.corner[2].y + kClearance) above.push_back(&other);
      continue;
    }
    // What stands on the shelf's own slots belongs to it and must not block it.
    if (shelf.HasGridSlot(other.depend.Get())) continue;
    // Pieces wholly below or above the shelf cannot collide, whatever their footprints; only those
    // sharing its height range go on to the floor-plane test.
    if (other.Height() + other.data->objSiz.y < projection[2].y || top < other.Height()) continue;
    if (Meets(shelf.Position(), projection, other.Position(), other.corner, &ChkFloor)) return {};
  }
  for (const FurnitureCtrl* upper : above) {
    const std::vector<Vec3> quad = upper->ShelfQuad();
    const float bottom = quad[0].y;
    for (const FurnitureSlot& slot : shelf.grid) {
      const FurnitureCtrl* goods = RestingOn(room, slot.node.Get());
      // Goods may reach slightly past the upper piece's bottom: with that at 2.0, a top at 2.004
      // passes and one at 2.01 has its footprint tested.
      if (goods == nullptr || goods->Height() + goods->data->objSiz.y < bottom + kClearance) continue;
      const std::vector<Vec3> footprint = CalcFloorCorner(*goods->obj, *goods->data);
      if (Meets(goods->Position(), footprint, upper->Position(), quad, &ChkFloor)) return {};
    }
  }
  return {&shelf};
}

Pieces CheckFreePoster(PlacementRoom& room, FurnitureCtrl& poster, const OverlapLists& lists) {
  const FurnitureSlot* slot = nullptr;
  // No reach limit applies here: a poster laid over a flat hanging with poster slots takes the
  // nearest of them, however far.
  float distance = kFarAway;
  for (const FurnitureCtrl* flat : lists.M(0)) {
    if (flat->data->siz.z != 0) continue;
    if (const FurnitureSlot* found = NearestSlot(flat->pstr, poster.Position(), distance)) {
      slot = found;
      distance = glm::distance(poster.Position(), SlotPlace(*found).Position());
    }
  }
  if (slot != nullptr && slot->node != poster.depend &&
      Taken(room, slot->node.Get(), &poster, Holding::DEPEND_OR_MOVDEP)) {
    return {};
  }
  poster.movdep = slot != nullptr ? slot->node : nullptr;
  // On a slot only the size decides, as overlapping the hanging beneath is expected; on free wall
  // a single overlap refuses.
  if (slot == nullptr ? lists.Any(&Always) : !Fits(slot->space, poster.data->objSiz, false)) return {};
  return {&poster};
}

Pieces CheckBoard(PlacementRoom& room, FurnitureCtrl& board, const OverlapLists& lists) {
  if (lists.Any([](const FurnitureCtrl& piece) { return IsHanging(piece) && piece.data->siz.z >= 0; })) return {};
  Pieces result;
  for (FurnitureCtrl* piece : lists.O(0)) {
    if (piece->data->IsPoster()) result.push_back(piece);
  }
  // A hanging that meets the board's corners without being one of the posters to carry refuses the
  // board, though the posters found are still returned.
  const bool across = lists.AnyAtCorners([&](const FurnitureCtrl& piece) {
    return IsHanging(piece) && std::ranges::find(result, &piece) == result.end();
  });
  if (across) return result;
  bool ok = true;
  for (FurnitureCtrl* poster : result) {
    const FurnitureSlot* slot = NearestSlot(board.pstr, poster->Position(), kFarAway, [&](const FurnitureSlot& each) {
      return Fits(each.space, poster->data->objSiz, false);
    });
    // Candidates count as holders, so when two posters are nearest to the same slot, the first
    // claims it below and the second makes the board fail; no other slot is tried. The loop goes
    // on, giving the remaining posters their candidates.
    if (slot != nullptr && Taken(room, slot->node.Get(), poster, Holding::DEPEND_OR_MOVDEP)) {
      ok = false;
      continue;
    }
    poster->movdep = slot != nullptr ? slot->node : nullptr;
    if (slot == nullptr) ok = false;
  }
  if (ok) result.push_back(&board);
  return result;
}

}  // namespace

std::vector<FurnitureCtrl*> ChkPutWall(PlacementRoom& room) {
  if (room.furnitureMove == nullptr || !IsHanging(*room.furnitureMove)) return {};
  FurnitureCtrl& moving = *room.furnitureMove;
  const std::vector<Vec3> rectangle = WallRectangle(*moving.obj, *moving.data, kMovingInset);
  PutHangingsBack(room);
  if (moving.data->IsPoster()) {
    // Comes before the wall contact test, so a poster settled on a slot never needs wall behind
    // its corners. An empty answer is final too.
    if (std::optional<Pieces> decided = PosterOnSlot(room, moving, rectangle)) return *decided;
  }
  if (!FlatOnWall(room, moving, rectangle)) return {};
  const OverlapLists lists = FileOverlaps(room, moving, rectangle);
  if (moving.data->IsShelf()) return CheckShelf(room, moving, rectangle, lists);
  if (moving.data->IsPoster()) return CheckFreePoster(room, moving, lists);
  if (moving.pstr.empty()) return lists.Any(&Always) ? Pieces{} : Pieces{&moving};
  return CheckBoard(room, moving, lists);
}

}  // namespace treehouse
