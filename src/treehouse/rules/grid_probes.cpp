/*
 * Casts rays to find the floor grid or a wall, and walks a dragged piece's leading corner back,
 * one grid line at a time, until such a ray succeeds. The two clamps work in grid coordinates and
 * lean on ChkFloorGrid and ChkWallGrid, which convert to the rays' units. Nothing here changes the
 * room; the clamps return the corrected position.
 */
#include "treehouse/rules/grid_probes.h"

#include <cmath>

#include "engine/render/collider.h"

namespace treehouse {
namespace {

constexpr float kProbeLength = 2;
constexpr float kProbeHeight = 1;
constexpr float kFloorUnit = 0.25F;
constexpr float kWallUnitsPerWorld = 8;
// A face counts as turned toward the ray when the cosine between them is below this.
constexpr float kFacing = -0.9F;
// Probes go this far inside the line a corner reaches.
constexpr float kProbeInset = 0.1F;

// An unset grid node matches no hit, so the probes then answer that there is no floor or wall.
bool Hits(const gfx::RayHit& hit, const Ref<Node>& node) { return node && &hit.collider->GetNode() == node.Get(); }

// The grid line that the corner at offset `size` from `centre` reaches, and the probe's offset back inside it.
struct Leading {
  // Centre 3.2 with size 2 reaches 5.2, so the line is 6 and the probe sits at 5.9; with size -2
  // it reaches 1.2, so the line is 1 and the probe sits at 1.1.
  Leading(float centre, float size)
      : line(size > 0 ? std::ceil(centre + size) : std::floor(centre + size)),
        inset(size > 0 ? -kProbeInset : kProbeInset),
        forward(size > 0) {}
  // Whether the line is still beyond the previous place.
  bool Beyond(float previous) const { return forward ? line > previous : line < previous; }
  void StepBack() { line += forward ? -1 : 1; }
  float Back() const { return line + (forward ? -1 : 1); }

  float line;
  float inset;
  bool forward;
};

}  // namespace

bool FloorGridBelow(const PlacementRoom& room, Vec3 world) {
  const gfx::Ray ray{{world.x, kProbeHeight, world.z}, -kUp};
  // Each hit is looked at, not just the nearest, so a piece lying above the grid does not hide it.
  for (const gfx::RayHit& hit : gfx::RaycastAll(ray, kEveryLayer, kProbeLength)) {
    if (Hits(hit, room.floorGrid)) return true;
  }
  return false;
}

bool WallFaceAhead(const PlacementRoom& room, Vec3 from, Vec3 forward) {
  for (const gfx::RayHit& hit : gfx::RaycastAll({from, forward}, kEveryLayer, kProbeLength)) {
    if (Hits(hit, room.wallGrid) && glm::dot(forward, hit.normal) < kFacing) return true;
  }
  return false;
}

bool ChkFloorGrid(const PlacementRoom& room, Vec3 p) {
  if (!room.floorGrid) return false;
  return FloorGridBelow(room, room.floorGrid->TransformPoint(p * kFloorUnit));
}

float ChkWallGrid(const PlacementRoom& room, Vec3 p) {
  // The ray starts one world unit before p and ends one behind it. For p.z of 40 it runs from 4 to
  // 6, and a wall met at 5.5 is returned as 44.
  const Vec3 origin = p / kWallUnitsPerWorld - Vec3(0, 0, 1);
  for (const gfx::RayHit& hit : gfx::RaycastAll({origin, kForward}, kEveryLayer, kProbeLength)) {
    if (Hits(hit, room.wallGrid) && hit.normal.z < kFacing) return hit.point.z * kWallUnitsPerWorld;
  }
  return kNoWall;
}

Vec3 ChkFloorColli(const PlacementRoom& room, Vec3 prv, Vec3 nxt, float sx, float sz) {
  Vec3 r = nxt;
  Leading x(nxt.x, sx);
  Leading z(nxt.z, sz);
  bool fx = true;
  bool fz = true;
  const auto onGrid = [&](float cx, float cz) { return ChkFloorGrid(room, {cx + x.inset, 0, cz + z.inset}); };
  while (true) {
    if (onGrid(x.line, z.line)) return r;
    // Giving way on one axis alone lets the piece slide along an edge. With nxt.x 3.2, sx 2 and a
    // floor that ends at 5, the probe at 5.9 misses, the one at 4.9 hits, and x becomes 3.
    if (fx && onGrid(x.Back(), z.line)) return {x.Back() - sx, nxt.y, r.z};
    if (fz && onGrid(x.line, z.Back())) return {r.x, nxt.y, z.Back() - sz};
    if (fx) {
      x.StepBack();
      fx = x.Beyond(prv.x);
    }
    if (fz) {
      z.StepBack();
      fz = z.Beyond(prv.z);
    }
    r = {x.line - sx, nxt.y, z.line - sz};
    // Both lines are back at the previous centre, which bounds the loop; this last place is
    // returned without another probe.
    if (!fx && !fz) return r;
  }
}

Vec3 ChkWallColli(const PlacementRoom& room, Vec3 prv, Vec3 nxt, float sx, float sy) {
  float rx = nxt.x;
  float ry = nxt.y;
  Leading x(nxt.x, sx);
  Leading y(nxt.y, sy);
  const auto wall = [&](float px, float py) { return ChkWallGrid(room, {px, py, prv.z}); };
  // Steps one line back toward the previous place until a probe finds a wall, moving the result with it.
  const auto search = [&](Leading& line, float previous, float size, float& result, float depth) {
    while (true) {
      line.StepBack();
      if (!line.Beyond(previous)) return depth;
      result = line.line - size;
      if (const float found = wall(x.line + x.inset, y.line + y.inset); found >= kNoWallBelow) return found;
    }
  };
  while (true) {
    if (const float d = wall(x.line + x.inset, y.line + y.inset); d >= kNoWallBelow) return {rx, ry, d};
    // A wall at the previous x shows that the new y is fine and x is at fault, so only x is
    // searched back; the next test does the same for y. If the search finds nothing, the depth of
    // this probe stands.
    if (const float d = wall(prv.x, y.line + y.inset); d >= kNoWallBelow) {
      const float depth = search(x, prv.x, sx, rx, d);
      return {rx, ry, depth};
    }
    if (const float d = wall(x.line + x.inset, prv.y); d >= kNoWallBelow) {
      const float depth = search(y, prv.y, sy, ry, d);
      return {rx, ry, depth};
    }
    x.StepBack();
    if (x.Beyond(prv.x)) rx = x.line - sx;
    y.StepBack();
    if (y.Beyond(prv.y)) ry = y.line - sy;
    if (!x.Beyond(prv.x) && !y.Beyond(prv.y)) return {rx, ry, prv.z};
  }
}

}  // namespace treehouse
