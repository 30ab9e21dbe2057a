// The small geometry that every placement step shares: angle snaps, point-in-outline tests, footprints and the ten
// overlap lists that the floor and wall checks build.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "treehouse/furniture/furniture_ctrl.h"

namespace treehouse {

// Snapped to a multiple of 30 (or 90) degrees in [0, 360]; exact halves go to the even multiple, and 360 stays 360.
float Round30(float degrees);
float Round90(float degrees);

// A position as the stored layout keeps it: thousandths of a unit, the fraction dropped toward zero.
Vec3Int ToStoredPosition(Vec3 position);

// Inside the convex outline in the x-z plane, edges included; an empty outline holds every point.
bool ChkFloor(Vec3 point, std::span<const Vec3> outline);
// Inside the wall rectangle whose corner 0 is at the top and corner 2 at the bottom, in world x and y.
bool ChkWall(Vec3 point, std::span<const Vec3> rectangle);

// The floor footprint, inset so that pieces that only touch along an edge do not overlap.
std::vector<Vec3> CalcFloorCorner(const Node& obj, const FurnitureData& data);
// A hanging's rectangle on its wall, inset by `inset`.
std::vector<Vec3> WallRectangle(const Node& obj, const FurnitureData& data, float inset);

// The four outline corners of a shelf's floor projection, from its lower edge (corners 3 and 2) and a depth.
std::vector<Vec3> ProjectEdge(std::span<const Vec3> outline, Vec3 depth);

// The other pieces filed by how they meet the moving one: M0 its position inside theirs, M1 to M4 its corners; O0
// their position inside it, O1 to O4 their corners. A piece may be in several; each list keeps the room's order.
class OverlapLists {
 public:
  using Inside = bool (*)(Vec3, std::span<const Vec3>);
  using Test = std::function<bool(const FurnitureCtrl&)>;

  OverlapLists(Vec3 movingPosition, std::span<const Vec3> movingOutline, Inside inside);

  void File(FurnitureCtrl& other, std::span<const Vec3> outline);

  const std::vector<FurnitureCtrl*>& M(int index) const { return lists_[index]; }
  const std::vector<FurnitureCtrl*>& O(int index) const { return lists_[5 + index]; }
  // Any piece in any of the ten lists that passes the test.
  bool Any(const Test& test) const;
  // The same over the corner lists M1 to M4 and O1 to O4.
  bool AnyAtCorners(const Test& test) const;
  // Every piece that passes the test, once each, in the order of the lists.
  std::vector<FurnitureCtrl*> All(const Test& test) const;

 private:
  Vec3 movingPosition_;
  std::vector<Vec3> movingOutline_;
  Inside inside_;
  std::array<std::vector<FurnitureCtrl*>, 10> lists_;
};

}  // namespace treehouse
