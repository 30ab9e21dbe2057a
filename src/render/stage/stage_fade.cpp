/*
 * Keeps a darkness level and writes its negative into the camera's brightness effect, where StepTo
 * moves it gradually and Set at once.
 */
#include "render/stage/stage_fade.h"

#include <algorithm>

#include "core/time/time_manager.h"
#include "engine/render/camera.h"
#include "render/camera/color_effects.h"

StageFade::StageFade(gfx::Camera& camera) : effect_(camera.GetNode().GetOrAdd<BrightnessContrastGamma>()) {
  effect_->SetEnabled(false);
}

void StageFade::SetEnabled(bool enabled) {
  effect_->SetEnabled(enabled);
  // The level survives being switched off, so the effect is given it again here.
  effect_->brightness = -level_;
}

bool StageFade::IsEnabled() const { return effect_ && effect_->IsEnabled(); }

bool StageFade::StepTo(float toward) {
  const float step = kFadeSpeed * TimeManager::DeltaTime();
  // At 200 points a second a frame of 0.1 s moves 20. Clamping to the target makes the exact
  // comparison below come true.
  level_ = toward > level_ ? std::min(toward, level_ + step) : std::max(toward, level_ - step);
  effect_->brightness = -level_;
  return level_ == toward;
}

void StageFade::Set(float darkness) {
  level_ = darkness;
  effect_->brightness = -level_;
}
