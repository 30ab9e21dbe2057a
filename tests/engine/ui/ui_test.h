// UiTest: a canvas over the screen, and short ways to fill it.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "tests/support/engine/ui/pointer_test.h"
#include "tests/support/engine/ui/ui_builders.h"

// GoogleTest finds this by argument, and failures then show a Rect's four numbers.
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", rect.x, rect.y, rect.width, rect.height);
}

// Corner and size are measured as one four-part vector: 0.015 off in two parts is about 0.021, and
// fails.
MATCHER_P(IsNear, wanted, "") {
  constexpr float kTolerance = 0.02F;
  return glm::distance(Vec4(arg.Min(), arg.Size()), Vec4(wanted.Min(), wanted.Size())) < kTolerance;
}

class UiTest : public PointerTest {
 protected:
  template <class T>
  T& Add(Rect place, std::string name = "Box") {
    return AddBox(root, place, std::move(name)).Add<T>();
  }

  // Declared before the canvas, whose initialiser adds it to this node.
  Node& root = Node::Create("Canvas");
  ui::Canvas& canvas = root.Add<ui::Canvas>();
};
