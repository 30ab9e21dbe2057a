// Loft: a skin over a stack of closed loops, which is what every shape of a prop is.
#pragma once

#include "engine/render/mesh.h"

struct Loop {
  // Every loop of a loft has as many. They may all lie in one place, to close an end.
  std::vector<Vec3> points;
  // Its place in the shape's colours, from 0 to 1.
  float along = 0;
};

using Loft = std::vector<Loop>;

// Smooth, except across sharp edges. A closed loft faces outwards whichever way its loops run.
gfx::MeshData Skin(const Loft& loft, const std::vector<Color>& colors);
