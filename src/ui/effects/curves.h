// Curve and Gradient: the authored ramps of tweens and text effects.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/record.h"

// Cubic between its keys, level beyond them. The default is the straight line from (0, 0) to (1, 1).
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    RECORD(time, value, inTangent, outTangent);
  };

  float Evaluate(float time) const;

  std::vector<Key> keys = {{0, 0, 0, 1}, {1, 1, 1, 0}};
  RECORD(keys);
};

// The default runs from black to white.
struct Gradient {
  struct Key {
    float time = 0;
    Color color;
    RECORD(time, color);
  };

  Color Evaluate(float time) const;

  std::vector<Key> keys = {{0, Color::Black()}, {1, Color::White()}};
  RECORD(keys);
};
