// Surface: loose, coloured, skinned triangles, which is what every step of making a figure hands to the next.
#pragma once

#include <array>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace figures {

// Descriptions are written in centimetres, and so is every length here until a model or clip is written.
inline constexpr float kMetresPerUnit = 0.01F;

struct Skin {
  std::array<int, 3> bones{};
  Vec3 weights{1, 0, 0};
};

struct Corner {
  Vec3 position;
  Vec3 normal = kForward;
  Color color;
  Skin skin;
};

// Three corners for each triangle, clockwise as seen from its front.
using Surface = std::vector<Corner>;

// How much of each corner of a flat triangle a point has; all are positive inside it.
inline Vec3 SharesOf(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  const auto area = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
  return Vec3(area(b - point, c - point), area(c - point, a - point), area(a - point, b - point)) / area(b - a, c - a);
}

}  // namespace figures
