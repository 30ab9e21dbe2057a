// Where the copies of a prop's shape go: `repeat`, `around`, `scatter` and `mirror`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/record.h"

struct ShapeCopy {
  Mat4 place;
  float brightness = 1;
};

// Angles run from +z towards +x.
struct Scatter {
  int count = 1;
  Vec2 radius;
  Vec2 arc{0, 360};
  Vec2 scale{0.8F, 1.2F};
  Vec2 height;
  int seed = 1;
  RECORD(count, radius, arc, scale, height, seed);
};

struct Repetition {
  struct Row {
    int count = 1;
    Vec3 step;
    RECORD(count, step);
  };

  // They multiply: a row may be repeated around the origin, and all of that mirrored.
  std::vector<ShapeCopy> Copies() const;

  Row repeat;
  int around = 1;
  std::optional<Scatter> scatter;
  // Any of "x" and "z".
  std::string mirror;
  // How much the copies differ in brightness.
  float vary = 0;
  RECORD(repeat, around, scatter, mirror, vary);
};
