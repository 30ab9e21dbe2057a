// The arithmetic that skill descriptions share, all in single precision.
#pragma once

#include "engine/base/numbers.h"

// Keeps a product such as 0.3 * 100 from truncating to 29.
inline constexpr float kTruncationMargin = 0.01F;

constexpr float SkillGrowthFactor(float growthRate, int skillLevel) {
  return static_cast<float>(skillLevel - 1) * growthRate + 1;
}

constexpr int TruncateSkillValue(float value) { return TruncateToInt(value + kTruncationMargin); }
