// VirtualScreenUtil: scales its node for a virtual screen of fixed height, and converts pixels into that screen.
#pragma once

#include "engine/scene/component.h"

namespace Project::Lib {

// It measures the screen once, when it is created. The static operations use the one created last, and throw without.
class VirtualScreenUtil final : public Component {
 public:
  MEMBER_ENUM(Constraint, Fit, Fill, FitWidth, FitHeight);

  static bool IsValid() { return static_cast<bool>(instance_); }
  static int ScreenHeight() { return instance_->manualHeight; }
  static int ScreenWidth();
  static Vec2 Pixel2Screen() { return instance_->pixel2Screen_; }
  static Vec2 Screen2Pixel() { return 1.0F / Pixel2Screen(); }
  // With the origin at the centre.
  static Vec2 PixelToScreenPos(Vec2 pos) { return pos * Pixel2Screen() - Vec2(ScreenWidth(), ScreenHeight()) / 2.0F; }
  static Vec2 PixelToScreenDelta(Vec2 delta) { return delta * Pixel2Screen(); }

  void OnCreate() override;

  int manualWidth = 1280;
  int manualHeight = 1136;
  Constraint constraint = Constraint::FitHeight;
  FIELDS(manualWidth, manualHeight, constraint);

 private:
  int ActiveHeight() const;

  static inline Ref<VirtualScreenUtil> instance_;
  Vec2 pixel2Screen_;
};

}  // namespace Project::Lib
