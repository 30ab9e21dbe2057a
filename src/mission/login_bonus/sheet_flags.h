// SheetFlags: what the taps and the animations of a login bonus sheet report, and the waits that read it.
#pragma once

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"

// An animation's end reports only to the step that started it: a tap may have cut that step short, and its callback
// then comes during a later one.
class SheetFlags : public Tracked {
 public:
  // How long a step ignores taps, so that one tap does not end two steps.
  static constexpr float kSettleSeconds = 0.2F;

  // For a tap anywhere on the sheet, or on one of its icons.
  Callback<> Tap() {
    return {this, [this] { isRequestSkip = true; }};
  }
  // Starts a step: the callback reports the end of its animation.
  Callback<> AnimeEnd() {
    isAnimeEnd = false;
    return {this, [this, step = ++step_] {
              if (step == step_) isAnimeEnd = true;
            }};
  }

  // Every wait ends at once once the player has skipped the whole login bonus.
  Routine Settle();
  Routine StepWait();
  Routine TapWait();

  bool isRequestSkip = false;
  bool isAnimeEnd = false;

 private:
  int step_ = 0;
};
