/*
 * Holds the plane geometry under the placement checks: outlines are built from a piece's node and
 * size, points are tested against them, and OverlapLists keeps the results. The corner order is
 * shared by all of it, since the tests and the list indexes depend on it.
 */
#include "treehouse/rules/placement_geometry.h"

#include <algorithm>
#include <cmath>

namespace treehouse {
namespace {

constexpr float kFullTurn = 360;
constexpr float kFloorHalfCell = 0.25F;
constexpr float kWallHalfCell = 0.125F;
// Footprints are taken this much inside their cells.
constexpr float kFootprintInset = 0.05F;

float RoundTo(float degrees, float step) {
  while (degrees < 0) degrees += kFullTurn;
  while (degrees >= kFullTurn) degrees -= kFullTurn;
  // With a step of 30, 45 gives 1.5 and goes to 60, 75 gives 2.5 and also goes to 60, and -10
  // becomes 350 and ends at 360.
  const float steps = degrees / step;
  // Under the default rounding mode, nearbyint sends halves to the even neighbour.
  return std::nearbyint(steps) * step;
}

}  // namespace

float Round30(float degrees) { return RoundTo(degrees, 30); }
float Round90(float degrees) { return RoundTo(degrees, 90); }

Vec3Int ToStoredPosition(Vec3 position) {
  constexpr float kPerUnit = 1000;
  return Vec3Int(position * kPerUnit);
}

bool ChkFloor(Vec3 point, std::span<const Vec3> outline) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec3 a = outline[i];
    const Vec3 c = outline[(i + 1) % outline.size()];
    // The sign tells on which side of the edge the point lies, so the corners must run in
    // CalcFloorCorner's order; the reverse order would turn inner points away. Heights play no
    // part.
    if ((point.z - a.z) * (c.x - a.x) - (point.x - a.x) * (c.z - a.z) < 0) return false;
  }
  return true;
}

bool ChkWall(Vec3 point, std::span<const Vec3> rectangle) {
  if (rectangle.size() < 3) return false;
  // The x bounds are sorted because a rectangle turned about the vertical may have corner 0 on
  // either side; the y order is taken as given.
  const float xmin = std::min(rectangle[0].x, rectangle[2].x);
  const float xmax = std::max(rectangle[0].x, rectangle[2].x);
  return xmin <= point.x && point.x <= xmax && rectangle[2].y <= point.y && point.y <= rectangle[0].y;
}

std::vector<Vec3> CalcFloorCorner(const Node& obj, const FurnitureData& data) {
  // A cell is half a unit wide, so a `siz.x` of 2 gives 0.45 to each side, and two such pieces set
  // edge to edge keep 0.1 between their footprints.
  const float hx = static_cast<float>(data.siz.x) * kFloorHalfCell - kFootprintInset;
  const float hz = static_cast<float>(data.siz.z) * kFloorHalfCell - kFootprintInset;
  return {obj.TransformPoint({hx, 0, hz}), obj.TransformPoint({-hx, 0, hz}), obj.TransformPoint({-hx, 0, -hz}),
          obj.TransformPoint({hx, 0, -hz})};
}

std::vector<Vec3> WallRectangle(const Node& obj, const FurnitureData& data, float inset) {
  const float v = static_cast<float>(data.siz.x) * kWallHalfCell - inset;
  const float w = static_cast<float>(data.siz.y) * kWallHalfCell - inset;
  return {obj.TransformPoint({v, w, 0}), obj.TransformPoint({-v, w, 0}), obj.TransformPoint({-v, -w, 0}),
          obj.TransformPoint({v, -w, 0})};
}

std::vector<Vec3> ProjectEdge(std::span<const Vec3> outline, Vec3 depth) {
  // For an unturned rectangle `depth` has to point toward -z, or the corners would run against the
  // order that ChkFloor needs.
  return {outline[3], outline[2], outline[2] + depth, outline[3] + depth};
}

OverlapLists::OverlapLists(Vec3 movingPosition, std::span<const Vec3> movingOutline, Inside inside)
    : movingPosition_(movingPosition),
      movingOutline_(movingOutline.begin(), movingOutline.begin() + std::min<std::size_t>(4, movingOutline.size())),
      inside_(inside) {}

// With ChkFloor as the test, a piece filed with an empty outline lands in M0 to M4, since such an
// outline holds every point.
void OverlapLists::File(FurnitureCtrl& other, std::span<const Vec3> outline) {
  if (inside_(movingPosition_, outline)) lists_[0].push_back(&other);
  for (std::size_t k = 0; k < movingOutline_.size(); ++k) {
    if (inside_(movingOutline_[k], outline)) lists_[1 + k].push_back(&other);
  }
  if (inside_(other.Position(), movingOutline_)) lists_[5].push_back(&other);
  for (std::size_t k = 0; k < 4 && k < outline.size(); ++k) {
    if (inside_(outline[k], movingOutline_)) lists_[6 + k].push_back(&other);
  }
}

bool OverlapLists::Any(const Test& test) const {
  return std::ranges::any_of(lists_, [&](const std::vector<FurnitureCtrl*>& list) {
    return std::ranges::any_of(list, [&](const FurnitureCtrl* piece) { return test(*piece); });
  });
}

bool OverlapLists::AnyAtCorners(const Test& test) const {
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    // Lists 0 and 5 are the two centre tests, M0 and O0.
    if (i == 0 || i == 5) continue;
    if (std::ranges::any_of(lists_[i], [&](const FurnitureCtrl* piece) { return test(*piece); })) return true;
  }
  return false;
}

std::vector<FurnitureCtrl*> OverlapLists::All(const Test& test) const {
  std::vector<FurnitureCtrl*> found;
  for (const auto& list : lists_) {
    for (FurnitureCtrl* piece : list) {
      if (test(*piece) && std::ranges::find(found, piece) == found.end()) found.push_back(piece);
    }
  }
  return found;
}

}  // namespace treehouse
