/*
 * Controls one effect instance through the clip state of its animator, and falls back on its
 * particle systems where there is no clip to ask. The constructor collects the animator, the
 * clip's length and the particles, then hides the node. Frame times are converted to a share of
 * the clip and pass through SetNormalizedTime; the methods that need a state get it from
 * CurrentState.
 */
#include "render/effects/effect_data.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

EffectData::EffectData(Ref<Node> obj, std::optional<EffectSeParameter::PackData> seData, std::string effectName)
    : effectObject(std::move(obj)), EffectName(std::move(effectName)), soundParam_(std::move(seData)) {
  if (!effectObject) return;
  animator_ = effectObject->GetInChildren<anim::Animator>();
  // Read once, here. Without a state the length stays 0, and then SetFrameTime does nothing and
  // GetMaxFrame gives 0.
  if (const auto state = CurrentState()) maxFrame_ = state->Length();
  particleList = effectObject->GetAllInChildren<gfx::ParticleSystem>(Search::kAll);
  SetActive(false);
}

void EffectData::SetActive(bool active) const {
  if (effectObject) effectObject->SetActive(active);
}

void EffectData::PlayEffect() const {
  PlayEffectWithoutSound();
  if (effectObject && soundParam_) SoundManager::Play(soundParam_->seName);
}

void EffectData::PlayEffectWithoutSound() const {
  SetActive(true);
  SetNormalizedTime(0);
}

void EffectData::SetNormalizedTime(float time) const {
  const auto state = CurrentState();
  if (!state) return;
  animator_->Play(state->Name()).SetNormalizedTime(time);
  animator_->Sample();
}

float EffectData::GetNormailzedTime() const {
  const auto state = CurrentState();
  return state ? state->NormalizedTime() : 0;
}

void EffectData::SetFrameTime(int frame) const {
  // From frames to a share of the clip: in a clip of 2 seconds, frame 15 is 15 / 2 / 30 = 0.25.
  // GetFrameTime goes the other way, 0.25 * 2 * 30 = 15. The check prevents a division by zero.
  if (maxFrame_ > 0) SetNormalizedTime(static_cast<float>(frame) / maxFrame_ / kFramesPerSecond);
}

int EffectData::GetFrameTime() const {
  return animator_ ? TruncateToInt(GetNormailzedTime() * maxFrame_ * kFramesPerSecond) : -1;
}

int EffectData::GetMaxFrame() const { return TruncateToInt(maxFrame_ * kFramesPerSecond); }

void EffectData::SetSpeed(float speed) const {
  if (animator_) animator_->speed = speed;
}

bool EffectData::IsFinishByAnimation() const {
  // A looping clip never counts as finished, however far its time runs. The particles are asked
  // only when there is no state, and an empty list is finished at once, as after Destory.
  if (const auto state = CurrentState()) return !state->loop && state->NormalizedTime() >= 1;
  return std::ranges::none_of(particleList, [](const auto& system) { return system && system->IsPlaying(); });
}

void EffectData::Destory() {
  if (effectObject) effectObject->Destroy();
  effectObject = nullptr;
  animator_ = nullptr;
  particleList.clear();
}

Ref<anim::ClipState> EffectData::CurrentState() const {
  if (!animator_) return nullptr;
  // While no state is current the default one stands in, so that a length can be read and a first
  // play has a clip to start.
  return animator_->Current() ? animator_->Current() : animator_->FindState(animator_->defaultState);
}
