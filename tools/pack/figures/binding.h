// Binding: which bones move each point of a shape.
#pragma once

#include <vector>

#include "tools/pack/figures/skeleton.h"
#include "tools/pack/figures/surface.h"

namespace figures {

struct Binding {
  enum class Kind {
    // A point follows the bone that it lies along, and two of them near a joint.
    kChain,
    // The hips and two thighs: the lower a point, the more it follows the thigh on its side.
    kSkirt,
  };

  Skin SkinAt(Vec3 point, const Skeleton& skeleton) const;

  Kind kind = Kind::kChain;
  std::vector<int> bones{0};
};

}  // namespace figures
