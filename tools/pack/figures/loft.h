// Loft: a smooth skin drawn over a row of ovals, which is the one shape that figures are made of.
#pragma once

#include <vector>

#include "tools/pack/figures/surface.h"

namespace figures {

struct Ring {
  Vec3 centre;
  // Half the width and half the depth.
  Vec2 radius;
  // Of the skin from here on.
  Color color;
  // The colour before runs into this one, instead of ending at an edge.
  bool blends = false;
};

struct Loft {
  enum class Kind {
    // The rings are parallel, so the outline may fold back on itself.
    kLathe,
    // The rings turn with the path.
    kTube,
    // A tube that lies on the skull. A centre is degrees round from the front, degrees down from the crown (past 90 the
    // hair hangs straight), and the distance out.
    kLock,
  };

  Kind kind = Kind::kLathe;
  std::vector<Ring> rings;
  int sides = 8;
  // Rows of faces between two rings.
  int steps = 1;
  // The direction of the width.
  Vec3 wide = kRight;
  // The part of the way round that is made, in degrees from the front.
  Vec2 arc{-180, 180};
  // Folds that deepen toward the last ring: how many, and how deep as a fraction of the radius.
  Vec2 folds;
};

Surface SurfaceOf(const Loft& loft);
// Rings for a lathe.
std::vector<Ring> BallRings(Vec3 centre, Vec3 radius, Color color, int rows);

}  // namespace figures
