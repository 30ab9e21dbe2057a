/*
 * Plays one state at a time and keeps its name, from which pausing, resuming, the time and the end
 * are worked out through LastState. Nothing reports the end of a state: UpdateExAnimation polls
 * for it in each update and then runs the stored callback.
 */
#include "core/animation/ex_animator.h"

#include <cmath>

#include "engine/base/waits.h"

REGISTER_COMPONENT(ExAnimator);

namespace {

Routine Ended(Ref<ExAnimator> animator) {
  // The Ref is tested first, as the animator may be destroyed during the wait.
  co_await While([&] { return animator && animator->IsRunning() && animator->ExIsPlaying(); });
}

}  // namespace

void ExAnimator::ExPlayAnimation(const StateName& state, ExFinishCallback finishCb) {
  if (!IsInitialized()) return;
  ExPlayAnimation(state, 0, 1);
  // Set even when finishCb is empty, which drops the callback of the state before.
  currentExFinishCallback_ = std::move(finishCb);
}

void ExAnimator::ExPlayAnimation(const StateName& state, float startTime, float speed) {
  if (!IsInitialized()) return;
  anim::ClipState& played = State(state.text);
  Stop();
  played.SetTime(startTime);
  played.speed = speed;
  Play(state.text);
  lastPlayStateName_ = state.text;
}

void ExAnimator::ExPlayAnimationCrossFade(const StateName& state, float fadeLength, ExFinishCallback finishCb) {
  Rewind();
  CrossFade(state.text, fadeLength);
  lastPlayStateName_ = state.text;
  currentExFinishCallback_ = std::move(finishCb);
}

Routine ExAnimator::PlayToEnd(const StateName& state) {
  ExPlayAnimation(state);
  return Ended(this);
}

void ExAnimator::ExPauseAnimation(const StateName& state) {
  if (!FindState(state.text)) return;
  // This picks the overload with a callback, so pausing by name also clears a pending one.
  ExPlayAnimation(state);
  ExPauseAnimation();
}

void ExAnimator::ExPauseAnimationLastFrame(const StateName& state) {
  ExPauseAnimation(state);
  if (const auto paused = FindState(state.text)) paused->SetTime(paused->Length());
}

void ExAnimator::ExPauseAnimation() {
  if (const auto last = LastState()) last->speed = 0;
}

void ExAnimator::ExResumeAnimation(ExFinishCallback finishCb) {
  // Returns to speed 1, whatever speed the state was started with.
  if (const auto last = LastState()) last->speed = 1;
  currentExFinishCallback_ = std::move(finishCb);
}

void ExAnimator::ExStop(bool isStopInternal) {
  lastPlayStateName_.clear();
  // Without the internal stop the clip runs on, but is no longer tracked.
  if (isStopInternal) Stop();
}

bool ExAnimator::ExIsPlaying() {
  const auto last = LastState();
  if (!last) return false;
  last->enabled = true;
  return last->loop || last->NormalizedTime() < 1;
}

float ExAnimator::ExGetTime() {
  const auto last = LastState();
  const float passes = last ? last->NormalizedTime() : 0;
  // 2.25 passes give 0.25; exactly 1 stays 1, so a finished state does not read as a fresh one.
  return passes > 1 ? std::fmod(passes, 1.0F) : passes;
}

void ExAnimator::UpdateExAnimation() {
  // Emptied before the call, so that the callback can start another state with its own callback;
  // the next line therefore tests the member again.
  if (currentExFinishCallback_ && !ExIsPlaying()) std::exchange(currentExFinishCallback_, nullptr)();
  if (!currentExFinishCallback_ || !(ExIsCurrent(ExCguiStatus::LOOP) || ExIsCurrent(ExCguiStatus::LOOP_SUB))) return;
  // Time that runs backwards means a wrap, as from 0.95 to 0.05.
  if (frame_ > ExGetTime()) currentExFinishCallback_();
  frame_ = ExGetTime();
}
