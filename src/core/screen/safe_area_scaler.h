// SafeAreaScaler: fits a panel into the centred 16:9 area of the screen, or 9:16 when the screen stands upright.
#pragma once

#include "engine/scene/component.h"

// It keeps the offsets that the panel has when the component is created.
class SafeAreaScaler final : public Component {
 public:
  // Upright, the shorter side is the width; in every other orientation the longer.
  static int ScreenWidth() { return ScreenSize().x; }
  static int ScreenHeight() { return ScreenSize().y; }
  // The whole screen.
  static Rect GetSafeArea() { return Rect::Between({}, ScreenSize()); }

  void ApplySafeArea();

  void OnCreate() override;
  void Update() override;
  void OnPause(bool paused) override;

 private:
  static Vec2Int ScreenSize();

  Vec2Int fittedSize_;
  Vec2 offmin_;
  Vec2 offmax_;
};
