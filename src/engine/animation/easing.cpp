#include "engine/animation/easing.h"

#include <cmath>
#include <numbers>

namespace anim {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Goes a tenth of the way backwards first.
float BackIn(float t) {
  constexpr float kOvershoot = 1.70158F;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float ElasticOut(float t) {
  constexpr float kDecay = 10;
  constexpr float kPeriod = 0.3F;
  return 1 - std::exp2(-kDecay * t) * std::cos(t * 2 * kPi / kPeriod);
}

// A fall, and then bounces that each take half as long as the one before.
float BounceOut(float t) {
  constexpr float kDurationInFalls = 2.75F;
  float sincePeak = t * kDurationInFalls;
  float halfWidth = 1;
  while (sincePeak > halfWidth) {
    sincePeak -= halfWidth * 1.5F;
    halfWidth /= 2;
  }
  return 1 - halfWidth * halfWidth + sincePeak * sincePeak;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::kLinear:
      break;
    case Ease::kStep:
      return 0;
    case Ease::kIn:
      return t * t;
    case Ease::kOut:
      return t * (2 - t);
    case Ease::kInOut:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::kBackIn:
      return BackIn(t);
    case Ease::kBackOut:
      return 1 - BackIn(1 - t);
    case Ease::kElasticOut:
      return ElasticOut(t);
    case Ease::kBounceOut:
      return BounceOut(t);
  }
  return t;
}

}  // namespace anim
