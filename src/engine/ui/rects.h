// Operations on rectangles that the toolkit shares.
#pragma once

#include "engine/base/geometry.h"

namespace ui {

// Left, top, right, bottom.
using Insets = Vec4;

inline Rect Inset(const Rect& rect, Insets by) {
  return Rect::Between(rect.Min() + Vec2(by[0], by[3]), rect.Max() - Vec2(by[2], by[1]));
}

// Without width or height when they do not meet.
inline Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  return Rect::Between(min, glm::max(glm::min(a.Max(), b.Max()), min));
}

inline bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

// The upright box around the points that `map` makes of the corners.
template <class Map>
Rect BoxAround(const Rect& rect, Map map) {
  const Vec2 a = map(rect.Min());
  const Vec2 b = map(Vec2(rect.x, rect.Max().y));
  const Vec2 c = map(rect.Max());
  const Vec2 d = map(Vec2(rect.Max().x, rect.y));
  return Rect::Between(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

}  // namespace ui
