// DebugDispSafeArea: fits its panel to the safe area and the panel's one child to the largest 16:9 (or, on an upright
// screen, 9:16) box inside it, to preview layouts.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

class DebugDispSafeArea final : public Component {
 public:
  struct Anchors {
    Vec2 min;
    Vec2 max;
    bool operator==(const Anchors&) const = default;
  };
  // The child's anchors inside a safe area of that size, the screen being upright when narrower than high.
  static Anchors ChildAnchors(Vec2 safeSize, bool upright);

  void OnCreate() override;
  void Update() override;
  void ApplySafeArea();

  int width = 0;
  int height = 0;
};
