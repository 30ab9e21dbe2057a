// Looks: compares the colour of a pixel with the one wanted, as an eye would.
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/base/color.h"

inline void PrintTo(const Color& color, std::ostream* out) { *out << color.ToHex(); }

MATCHER_P(Looks, wanted, "") {
  const Color difference = arg - wanted;
  return glm::length(Vec3(difference.r, difference.g, difference.b)) < 0.02F;
}
