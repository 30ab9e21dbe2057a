// attrMatch: which attribute is strong and which is weak against which.
#pragma once

#include <array>

#include "data/chara/chara_def.h"

struct AttributeMatch {
  CharaDef::AttributeMask attribute;
  CharaDef::AttributeMask strongAgainst;
  CharaDef::AttributeMask weakAgainst;
};

// One row per attribute, in the order of CharaDef::AttributeType.
inline constexpr std::array<AttributeMatch, 6> attrMatch = [] {
  using enum CharaDef::AttributeMask;
  return std::array<AttributeMatch, 6>{{{RED, GREEN, BLUE},
                                        {GREEN, BLUE, RED},
                                        {BLUE, RED, GREEN},
                                        {PINK, LIME, AQUA},
                                        {LIME, AQUA, PINK},
                                        {AQUA, PINK, LIME}}};
}();
