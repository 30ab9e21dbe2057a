// ExAnimator: the animator as the game drives it: one state at a time, by name or UI status, with a finish callback.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"

// A status is played as the state of its name.
NAMED_ENUM(ExCguiStatus, START, START_SUB, LOOP, LOOP_SUB, END, END_SUB, MAX);

// The callback of a state that ends fires once; that of LOOP and LOOP_SUB fires at every wrap, until it is replaced.
class ExAnimator : public anim::Animator {
 public:
  using ExFinishCallback = Callback<>;

  struct StateName {
    StateName(ExCguiStatus status) : text(EnumName(status)) {}
    StateName(std::string name) : text(std::move(name)) {}
    StateName(const char* name) : text(name) {}
    std::string text;
  };

  // Playing does nothing until the animator has been shown or this was called.
  void ExInit() { Initialize(); }

  void ExPlayAnimation(const StateName& state, ExFinishCallback finishCb = nullptr);
  // Keeps the pending callback.
  void ExPlayAnimation(const StateName& state, float startTime, float speed);
  void ExPlayAnimationCrossFade(const StateName& state, float fadeLength, ExFinishCallback finishCb = nullptr);
  // Plays the state and waits for its end, or for the animator's hiding or destruction.
  Routine PlayToEnd(const StateName& state);

  // Hold a state's first or last frame, or the present one where it is. A state that does not exist changes nothing.
  void ExPauseAnimation(const StateName& state);
  void ExPauseAnimationLastFrame(const StateName& state);
  void ExPauseAnimation();
  void ExResumeAnimation(ExFinishCallback finishCb = nullptr);
  // A pending callback stays, and so fires in the next update.
  void ExStop(bool isStopInternal);

  // A paused state counts as playing, and one that was stopped by hiding starts again.
  bool ExIsPlaying();
  bool ExIsCurrent(const StateName& state) const { return lastPlayStateName_ == state.text; }
  // From 0 to 1 within the present pass.
  float ExGetTime();

  void Update() override { UpdateExAnimation(); }
  void UpdateExAnimation();

 private:
  Ref<anim::ClipState> LastState() { return IsInitialized() ? FindState(lastPlayStateName_) : nullptr; }

  std::string lastPlayStateName_;
  ExFinishCallback currentExFinishCallback_;
  float frame_ = 0;
};
