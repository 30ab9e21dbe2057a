/*
 * Evaluates keyed curves and gradients by finding the two keys around a time and blending between
 * them.
 */
#include "ui/effects/curves.h"

#include <algorithm>
#include <utility>

#include "engine/base/geometry.h"

namespace {

// The keys on either side of a time; the same one twice beyond the ends.
template <class Key>
std::pair<const Key&, const Key&> Around(const std::vector<Key>& keys, float time) {
  // Needs at least one key, and keys sorted by time. With keys at 0 and 1, a time of 0.25 gives
  // both, while 1 gives the last key twice.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  return {after == keys.begin() ? *after : after[-1], after == keys.end() ? keys.back() : *after};
}

}  // namespace

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto [a, b] = Around(keys, time);
  const float span = b.time - a.time;
  const float t = InverseLerp(a.time, b.time, time);
  const float u = 1 - t;
  // The two value weights add up to 1, so a doubled key yields its own value. Tangents are slopes
  // per unit of time, hence the factor span. The default curve at 0.25 gives 0.15625 + 0.09375 =
  // 0.25.
  return (1 + 2 * t) * u * u * a.value + t * t * (3 - 2 * t) * b.value +
         span * t * u * (u * a.outTangent - t * b.inTangent);
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::White();
  const auto [a, b] = Around(keys, time);
  return Lerp(a.color, b.color, InverseLerp(a.time, b.time, time));
}
