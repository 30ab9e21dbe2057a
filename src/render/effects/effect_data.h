// EffectData: one instance of an effect, with the control of its time.
#pragma once

#include <optional>

#include "engine/base/ref.h"
#include "render/effects/effect_se_parameter.h"

class Node;
namespace anim {
class Animator;
class ClipState;
}  // namespace anim
namespace gfx {
class ParticleSystem;
}

// It may outlive its node, and then does nothing and counts as finished.
class EffectData {
 public:
  static constexpr float kFramesPerSecond = 30;

  // Hides the node.
  EffectData(Ref<Node> obj, std::optional<EffectSeParameter::PackData> seData, std::string effectName);

  void SetActive(bool active) const;
  void PlayEffect() const;
  void PlayEffectWithoutSound() const;

  // These act on the clip of the effect's animator; particles keep their own time.
  void SetNormalizedTime(float time) const;
  float GetNormailzedTime() const;
  void SetFrameTime(int frame) const;
  // -1 without an animator.
  int GetFrameTime() const;
  int GetMaxFrame() const;
  void SetSpeed(float speed) const;

  // When its clip has ended or, without an animator, its last particle.
  bool IsFinishByAnimation() const;
  void Destory();

  Ref<Node> effectObject;
  std::vector<Ref<gfx::ParticleSystem>> particleList;
  std::string EffectName;

 private:
  Ref<anim::ClipState> CurrentState() const;

  Ref<anim::Animator> animator_;
  // In seconds.
  float maxFrame_ = 0;
  std::optional<EffectSeParameter::PackData> soundParam_;
};
