// TouchEffects: the sparkle under the finger, from a small pool that is reused.
#pragma once

#include <vector>

#include "core/touch/touch_manager.h"

namespace gfx {
class ParticleSystem;
}

// It listens while its node is shown, so hiding that removes the effect.
class TouchEffects : public Component {
 public:
  static constexpr int TOUCH_EFFECT_MAX = 5;

  void OnCreate() override;
  void OnEnable() override { ORVFW::Touch::Manager::RegisterStart({this, &TouchEffects::OnTouchStart}); }
  void OnDisable() override { ORVFW::Touch::Manager::UnRegisterStart({this, &TouchEffects::OnTouchStart}); }
  void Update() override;

 private:
  void OnTouchStart(const ORVFW::Touch::Info& info);

  std::vector<Ref<gfx::ParticleSystem>> touchEffectList_;
};
