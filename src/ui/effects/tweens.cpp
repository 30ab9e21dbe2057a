/*
 * Moves properties of a node a little every frame. The property tweens share one progress and
 * direction, advanced by Update and turned by Show into a weight that each subclass applies. The
 * transform tween and the flip-book keep progress of their own. Routines that wait for an end
 * watch the state that Update changes, so they depend on the component being run.
 */
#include "ui/effects/tweens.h"

#include "core/time/time_manager.h"
#include "engine/base/collections.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/base/waits.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(uGUISpritAnimation);
REGISTER_COMPONENT(uGUITweenColor);
REGISTER_COMPONENT(uGUITweenMeshColor);
REGISTER_COMPONENT(uGUITweenPosition);
REGISTER_COMPONENT(uGUITweenRotation);
REGISTER_COMPONENT(uGUITweenScale);
REGISTER_COMPONENT(uGUITweenTransform);

Routine PropertyTween::PlayToEnd() {
  Restart();
  SetEnabled(true);
  // The count is taken now and the wait ends when it changes. Progress would not do, as a loop or
  // ping-pong leaves 1 again at once.
  return UntilPassEnds(this, passes_);
}

// Static and given a Ref, so that the routine can notice the tween's destruction instead of using
// a dead object.
Routine PropertyTween::UntilPassEnds(Ref<PropertyTween> tween, int passes) {
  co_await While([&] { return tween && tween->IsRunning() && tween->passes_ == passes; });
}

void PropertyTween::Update() {
  // A loop comes round just above 0, which would count as turning back.
  constexpr float kLoopLength = 0.999F;
  const float step = (_UnscaledTime ? FrameTime::UnscaledDelta() : FrameTime::Delta()) / _Duration;
  // True means forwards. After Restart the first Update therefore stays at 0 and turns the
  // direction, and movement begins with the next one.
  float progress = Clamp01(progress_ + (_ReverceTrigger ? step : -step));
  if (progress <= 0) _ReverceTrigger = true;
  const bool ends = progress >= 1 && _playType == PlayType::_Default && StopsAtEnd();
  // A tween that stopped at its end also points backwards now: enabled again without Restart, it
  // first runs back from 1 to 0.
  if (ends || (progress >= 1 && _playType == PlayType::_PingPong)) _ReverceTrigger = false;
  if (progress >= 1) ++passes_;
  if (progress >= 1 && _playType == PlayType::_Loop) progress -= kLoopLength;
  // Shown before disabling, so that the final value is written.
  Show(progress);
  if (ends) SetEnabled(false);
}

void PropertyTween::Show(float progress) {
  progress_ = progress;
  Apply(Clamp01(_AnimationCurve.Evaluate(progress)));
}

void uGUITweenColor::OnEnable() {
  Restart();
  // Writes the starting colour at once, so the old one is not left until the next Update.
  Update();
}

void uGUITweenColor::Apply(float weight) {
  if (auto* graphic = GetNode().Peek<ui::Graphic>()) graphic->SetColor(At(weight));
}

void uGUITweenMeshColor::Apply(float weight) {
  if (auto* renderer = GetNode().Peek<gfx::MeshRenderer>()) renderer->color = At(weight);
}

void uGUITweenPosition::Apply(float weight) {
  if (GetNode().HasRect()) {
    GetNode().GetRect().SetAnchoredPosition(At(weight));
  } else {
    GetNode().SetLocalPosition(At(weight));
  }
}

void uGUITweenScale::Update() {
  if (!synchronize) return PropertyTween::Update();
  const bool pingPong = _playType == PlayType::_PingPong;
  const auto period =
      std::max<std::int64_t>(TruncateToInt<std::int64_t>(_Duration * (pingPong ? 2 : 1) * kTicksPerSecond), 1);
  const float phase = static_cast<float>(TimeManager::SystemNow().ticks % period) / static_cast<float>(period);
  // The ping-pong period covers both ways: a phase of 0.75 gives 2 * 0.25 = 0.5, halfway back. The
  // other play types both repeat from 0.
  Show(pingPong ? 2 * std::min(phase, 1 - phase) : phase);
}

void uGUITweenTransform::TweenPlay() {
  TweenLocalPosGet();
  _play = true;
}

Routine uGUITweenTransform::PlayToEnd() {
  TweenPlay();
  return UntilArrived(this);
}

Routine uGUITweenTransform::UntilArrived(Ref<uGUITweenTransform> tween) {
  co_await While([&] { return tween && tween->IsRunning() && tween->_play; });
}

void uGUITweenTransform::TweenLocalPosGet() {
  if (!_target) return;
  // World positions, fixed here: a target that moves during the play is not followed. Without a
  // target the earlier values stay.
  _targetPos = _target->Position();
  _selfPos = GetNode().Position();
}

void uGUITweenTransform::Update() {
  // Being idle keeps the progress at 0, from where a later play sets out.
  progress_ = _play ? Clamp01(progress_ + FrameTime::Delta() / _Duration) : 0;
  if (_play) GetNode().SetPosition(Lerp(_selfPos, _targetPos, _AnimationCurve.Evaluate(progress_)));
  if (progress_ >= 1) _play = false;
}

void uGUISpritAnimation::OnStart() {
  if (LTime <= 0 || _image.empty()) return SetEnabled(false);
  // The delay becomes a negative start: 0.5 seconds of a 2 second pass give -0.25. A loop returns
  // to 0, so only the first pass is delayed.
  WTime_ -= delay / LTime;
}

void uGUISpritAnimation::Update() {
  WTime_ += FrameTime::Delta() / LTime;
  if (WTime_ >= 1 && Loop) WTime_ = 0;
  // With 4 pictures a weight of 0.5 gives 2. A weight of 1 gives 4, past the end, and the next
  // line falls back to picture 0.
  const int frame = FloorToInt(Clamp01(AA.Evaluate(WTime_)) * static_cast<float>(_image.size()));
  GetNode().GetOrAdd<ui::Image>().SetSprite(_image.at(frame < Count(_image) ? frame : 0));
}
