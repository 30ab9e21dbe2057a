// ReviewPrompt: asks the player to rate the game in the store, for the rooms below the one that does it; see Upcall.
#pragma once

#include "engine/base/routine.h"

class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;
  // To its end. Unwired, it asks nothing.
  virtual Routine Ask() { co_return; }
};
