// DisplayList: the graphics of one canvas in drawing order, each with what the nodes above it impose.
#pragma once

#include <vector>

#include "engine/base/geometry.h"

class Node;

namespace ui {

class Canvas;
class Graphic;
class Mask;

// Drawing, hit tests and inspection all read it, so they agree. It is good until the tree changes.
class DisplayList {
 public:
  static constexpr int kNone = -1;

  struct Context {
    float alpha = 1;
    float brightness = 1;
    // The innermost of `masks` and of `presses` that applies.
    int mask = kNone;
    int press = kNone;
    bool catchesPointers = true;
  };
  struct Item {
    Graphic* graphic;
    Context context;
  };
  struct MaskItem {
    Mask* mask;
    // Its `mask` is the next outer one.
    Context context;
  };

  void Collect(const Canvas& sheet);

  std::vector<Item> items;
  std::vector<MaskItem> masks;
  // For each pressed control, what its sinking does to world positions.
  std::vector<Mat4> presses;

 private:
  void Visit(const Node& node, Context context, const Canvas& sheet);
};

}  // namespace ui
