// The basic shapes of props (docs/content-stages.md), as lofts.
#pragma once

#include <optional>

#include "tools/pack/props/loft.h"
#include "tools/pack/yaml.h"

// The keys of an authored shape that change its form.
struct SolidOptions {
  std::optional<float> round;
  std::optional<float> top;
  float thick = 0.05F;
  int sides = 12;
  float bumps = 0;
  int colorCount = 1;
};

bool IsSolid(std::string_view key);
// `kind` is the entry that names the solid, such as `box: 1 2 1`.
Loft BuildSolid(const Yaml& kind, const SolidOptions& options);
