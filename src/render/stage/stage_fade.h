// StageFade: darkens a field camera's picture to black and back while a room's stage changes with the time of day.
#pragma once

#include "engine/base/ref.h"

class BrightnessContrastGamma;
namespace gfx {
class Camera;
}

class StageFade {
 public:
  // Black is minus this brightness, reached at this many points a second.
  static constexpr float kDark = 100;
  static constexpr float kFadeSpeed = 200;

  // The camera carries the effect, a BrightnessContrastGamma, which starts switched off.
  explicit StageFade(gfx::Camera& camera);

  void SetEnabled(bool enabled);
  // While it runs, what fades in the room moves by whole steps.
  bool IsEnabled() const;
  // Moves the darkness (0 clear, kDark black) by one frame's step; true once it has reached `toward`.
  bool StepTo(float toward);
  // Sets the darkness at once.
  void Set(float darkness);
  float Darkness() const { return level_; }

 private:
  Ref<BrightnessContrastGamma> effect_;
  float level_ = 0;
};
