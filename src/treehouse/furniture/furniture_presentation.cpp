/*
 * Works out how the pieces look and which of their seats are usable, from the pieces' current
 * state and without changing them. The distance to an outline in the floor plane is the shared
 * measure: opacity uses it against the camera, the seat test against walls and other pieces. An
 * opacity target is meant to be approached by steps, and the board's tint follows from the opacity
 * reached so far. Seat results depend on the usable seats already stored on the other pieces, so
 * the order in which pieces are tested matters.
 */
#include "treehouse/furniture/furniture_presentation.h"

#include <algorithm>
#include <array>

#include "engine/base/collections.h"

namespace treehouse {

namespace {

using Category = FurnitureCtrl::Category;

constexpr float kFar = 999999;
// A full fade takes a quarter second.
constexpr float kFadesPerSecond = 4;
// Board tints: how strongly the board shows, by the piece's opacity.
constexpr float kBoardStrength = 0.5F;
constexpr float kFaintPiece = 0.49F;
constexpr float kNewBoard = 0.25F;
constexpr Color kPlacedTint{0.5F, 0, 0, 1};
constexpr Color kAllowedTint{0, 0, 0.5F, 1};
constexpr Color kRefusedTint{0.5F, 0.5F, 0, 1};
// Clock hands turn by these degrees for each second of the day.
constexpr float kHourDivisor = -120;
constexpr float kMinuteDivisor = -10;
constexpr float kSecondFactor = -6;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
// Small ware lower than this many cells keeps no seat from being used.
constexpr int kLowWare = 4;
// The kinds that sit beside each other rather than face to face, and those that sit low: their partner's place and
// the highest shelf that still stands in the way.
constexpr std::array kSideBySideKinds{1009, 1014};
constexpr std::array kLowKinds{1001, 1002, 1003, 1011, 1024};
constexpr float kSideBySideLimit = 0.7F;
constexpr float kLowLimit = 1.2F;
constexpr float kHighLimit = 1.7F;
// The kinds that throw ahead: the first seat needs room this far before it too.
constexpr std::array kThrowingKinds{1010, 1013, 1026, 1027};
constexpr float kThrowReach = 1.1F;
constexpr char kFirstSeat = 'a';

float Squared(float value) { return value * value; }

float HorizontalDistance(Vec3 a, Vec3 b) { return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)); }

// Pieces that are new, going away or resting on another piece's slot keep no seat from being used,
// and neither do papers, rugs, curtains and ceiling lights.
bool IsSeatBlocker(const FurnitureCtrl& other) {
  if (other.no < 1 || other.depend) return false;
  const FurnitureData& kind = *other.data;
  return !(kind.IsPaper() || other.Is(Category::RUG) || other.Is(Category::CURTAIN) || other.Is(Category::CEIL_LIGHT));
}

struct SeatKind {
  Vec3 partner;
  float limit;
};

SeatKind SeatKindOf(int actionKind) {
  if (Contains(kSideBySideKinds, actionKind)) return {{friendsDistance, 0, 0}, kSideBySideLimit};
  if (Contains(kLowKinds, actionKind)) return {{0, 0, -friendsDistance}, kLowLimit};
  return {{0, 0, -friendsDistance}, kHighLimit};
}

// The other piece's outline where seats must keep clear of it; empty when it stands in no seat's way.
std::vector<Vec3> SeatFootprint(const FurnitureCtrl& other, float limit) {
  // A hanging's outline stands upright in the wall, so a shelf gets a floor quad instead: the edge
  // between corners 2 and 3, and the same edge moved by the wall depth. Flat hangings, posters and
  // shelves above the limit give an empty outline, which the caller must skip.
  if (!other.Is(Category::WALL_HANGINGS)) return other.corner;
  if (!other.data->IsShelf() || other.corner[2].y > limit) return {};
  return {other.corner[3] + other.walloff, other.corner[2] + other.walloff, other.corner[2], other.corner[3]};
}

// The piece of the room whose slots of the kind hold the node.
const FurnitureCtrl* CarrierOf(const FurnitureList& room, const Node* slot, bool posters) {
  for (const Shared<FurnitureCtrl>& other : room) {
    if (posters ? other->HasPosterSlot(slot) : other->HasGridSlot(slot)) return other.Get();
  }
  return nullptr;
}

}  // namespace

// The outline must be convex and run counterclockwise with x to the right and z up, or inside
// points come out positive. For the square (0,0), (1,0), (1,1), (0,1), the point (0.5,0.5) gives
// -0.25 and (2,0.5) gives 1. Callers compare with squared limits, and a test for "nearer than"
// also catches every inside point, because those are negative.
float ChkDistance(Vec3 point, std::span<const Vec3> outline) {
  if (outline.empty()) return kFar;
  float least = kFar;
  bool inside = true;
  const Vec2 p{point.x, point.z};
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a{outline[i].x, outline[i].z};
    const Vec2 b{outline[(i + 1) % outline.size()].x, outline[(i + 1) % outline.size()].z};
    const Vec2 edge = b - a;
    const float length = glm::dot(edge, edge);
    // Two equal neighbouring corners make an edge of length zero; the guard avoids dividing by it
    // and measures to the corner itself.
    const float along = length > 0 ? std::clamp(glm::dot(p - a, edge) / length, 0.0F, 1.0F) : 0;
    const Vec2 nearest = a + edge * along;
    least = std::min(least, glm::dot(p - nearest, p - nearest));
    if ((p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y) < 0) inside = false;
  }
  return inside ? -least : least;
}

float FadeStep(bool stageFading, float deltaTime) { return stageFading ? 1 : kFadesPerSecond * deltaTime; }

// From -1, a piece spends the first quarter second of its return climbing to 0, still unseen. Even
// a whole step of 1 needs two frames from -1 to 1.
float Approach(float alpha, float target, float step) {
  if (alpha < target) return std::min(alpha + step, target);
  if (alpha > target) return std::max(alpha - step, target);
  return alpha;
}

float OpacityTarget(const FurnitureCtrl& piece, const OpacityScene& scene) {
  // A new piece stays fully opaque during an edit, while the others start from half opacity. The
  // cases below may replace this value.
  float target = piece.no == 0 ? 1 : scene.editing ? editOpacity : 1;
  const bool moved = &piece == scene.moved;
  const FurnitureData& kind = *piece.data;
  switch (kind.category()) {
    case Category::LARGE_FURNITURE:
    case Category::STAND:
      if (!scene.editing && !moved && ChkDistance(scene.camera, piece.corner) < Squared(neighborDistance)) target = 0;
      // This runs after the camera test, so -1 replaces a 0 set there, and it applies during an
      // edit too. Users and seats are paired by index; the shorter of the two lists ends the loop.
      if (piece.action && !scene.users.empty()) {
        const std::vector<Ref<Node>>& seats = *piece.action;
        for (std::size_t i = 0; i < scene.users.size() && i < seats.size(); ++i) {
          if (seats[i] && HorizontalDistance(scene.camera, seats[i]->Position()) < friendsDistance) {
            target = -1;
            break;
          }
        }
      }
      break;
    case Category::WALL_HANGINGS:
      if (kind.IsShelf()) {
        const std::array top{piece.corner[0], piece.corner[1], piece.corner[1] + piece.walloff,
                             piece.corner[0] + piece.walloff};
        if (!scene.editing && !moved && ChkDistance(scene.camera, top) < Squared(neighborDistance)) target = 0;
      } else if (!moved && piece.depend) {
        // A poster on a slot follows the carrier's present opacity rather than its target, so it
        // fades along with what it hangs on. Without a carrier in the room the target stays as it
        // was.
        if (const FurnitureCtrl* carrier = CarrierOf(scene.room, piece.depend.Get(), true)) target = carrier->alpha;
      }
      break;
    case Category::GENERAL_MERCHANDISE:
      if (!moved && piece.depend) {
        if (const FurnitureCtrl* carrier = CarrierOf(scene.room, piece.depend.Get(), false)) target = carrier->alpha;
      }
      break;
    case Category::WALL_PAPER:
    case Category::FLOOR_PAPER:
    case Category::CEIL_DECO:
    case Category::CEIL_LIGHT:
      // These kinds ignore the edit's half opacity. The old one hides only once the moved one of
      // the same kind has its model, so the room is not left bare while that loads.
      target = scene.moved && !moved && scene.moved->category() == kind.category() && scene.moved->mdl ? 0 : 1;
      break;
    default:
      break;
  }
  return target;
}

bool BoardShown(const FurnitureCtrl& piece, const FurnitureCtrl* moved, bool editing) {
  if (!editing) return false;
  if (!moved) return true;
  if (moved->Is(Category::CURTAIN)) return piece.Is(Category::CURTAIN);
  if (moved->Is(Category::WALL_HANGINGS)) return piece.Is(Category::WALL_HANGINGS);
  if (moved->data->IsPaper()) return false;
  if (piece.Is(Category::CEIL_LIGHT) || piece.Is(Category::CURTAIN) || piece.Is(Category::WALL_HANGINGS)) return false;
  // Moving small ware also shows the boards of pieces that rest on slots; for other moved kinds
  // that get this far, only pieces resting on nothing show theirs.
  return moved->Is(Category::GENERAL_MERCHANDISE) || !piece.depend;
}

Color BoardTint(const FurnitureCtrl& piece, const FurnitureCtrl* moved, bool okEnabled) {
  // An opacity of -1 is legal and would otherwise give the tint a negative strength.
  const float a = std::max(piece.alpha, 0.0F);
  float strength = (1 - a) * kBoardStrength;
  // The strength peaks around half opacity: 0.2 gives 0.1, 0.5 gives 0.25 and 1 gives 0. A piece
  // going away stays on the rising branch at any opacity, so its board fades out together with it.
  if (a < kFaintPiece || piece.no < 0) {
    strength = a * kBoardStrength;
  } else if (piece.no == 0) {
    strength = kNewBoard;
  }
  Color tint = piece.no >= 0 && &piece != moved ? kPlacedTint : okEnabled ? kAllowedTint : kRefusedTint;
  tint.a = strength;
  return tint;
}

// Each seat is tested at two points, its own place and that of a partner, and both must be clear.
// Other pieces count through the seats stored in their `action`; one whose seats are not worked
// out yet blocks with its outline alone.
std::vector<Ref<Node>> SeatTest(const FurnitureCtrl& piece, const FurnitureList& room, std::span<const Vec3> wallPos) {
  const int actionKind = piece.data->dat->charaActionId();
  const SeatKind seatKind = SeatKindOf(actionKind);
  const float fd = friendsDistance;
  std::vector<Ref<Node>> seats;
  for (const Ref<Node>& seat : piece.chr) {
    if (!seat) continue;
    const Vec3 p = seat->Position();
    const Vec3 q = seat->TransformPoint(seatKind.partner);
    std::optional<Vec3> ahead;
    if (Contains(kThrowingKinds, actionKind) && seat->Name().ends_with(kFirstSeat))
      ahead = seat->TransformPoint({0, 0, kThrowReach});
    // Inside the walls the distance is negative, so a point must lie at least 0.45 in: 0.5 gives
    // -0.25 and passes, 0.4 gives -0.16 and fails against -0.2025. An empty wall outline gives
    // 999999 and rejects every seat.
    if (ChkDistance(p, wallPos) > -Squared(fd) || ChkDistance(q, wallPos) > -Squared(fd)) continue;
    bool clear = true;
    for (const Shared<FurnitureCtrl>& other : room) {
      if (!clear) break;
      if (other.Get() == &piece || !IsSeatBlocker(*other)) continue;
      const std::vector<Vec3> footprint = SeatFootprint(*other, seatKind.limit);
      const bool lowWare = other->Is(Category::GENERAL_MERCHANDISE) && other->data->siz.y < kLowWare;
      if (!footprint.empty() && !lowWare) {
        const auto near = [&](Vec3 point) { return ChkDistance(point, footprint) < Squared(fd); };
        if (near(p) || near(q) || (ahead && near(*ahead))) clear = false;
      }
      // Low ware skips only the outline test above; its usable seats, if it has any, still count
      // here.
      if (!clear || !other->action) continue;
      for (const Ref<Node>& used : *other->action) {
        if (!used) continue;
        const Vec3 a = used->Position();
        const Vec3 partner = used->TransformPoint(seatKind.partner);
        for (const Vec3& mine : {p, q}) {
          // Both points keep 0.9 from the other seat and from its partner's place, which leaves
          // 0.45 around each.
          if (HorizontalDistance(mine, a) < 2 * fd || HorizontalDistance(mine, partner) < 2 * fd) clear = false;
        }
      }
    }
    if (clear) seats.push_back(seat);
  }
  // A piece with two or more seats needs at least two clear ones; a single one left over is
  // dropped.
  if (piece.chr.size() >= 2 && seats.size() < 2) seats.clear();
  return seats;
}

ClockTurns ClockHands(int hour, int minute, int second) {
  // At 3:30:00 this is 12600 seconds: the hour hand turns -105 degrees and the minute hand -1260,
  // three and a half turns. Angles are not wrapped to one turn.
  const auto seconds = static_cast<float>(hour * kSecondsPerHour + minute * kSecondsPerMinute + second);
  return {seconds / kHourDivisor, seconds / kMinuteDivisor, seconds * kSecondFactor};
}

}  // namespace treehouse
