// LoginBonusShows and HomeNoticeArming: what the home and the login bonus ask of each other as the home opens; see
// Upcall.
#pragma once

#include "engine/base/ref.h"
#include "engine/base/routine.h"

class Node;

// The presentations that the home plays during its fade-in, one after the other. Each reads the home check's result
// and ends at once when there is nothing to show; unwired, nothing is shown.
class LoginBonusShows {
 public:
  virtual ~LoginBonusShows() = default;
  virtual Routine ExeLoginBonus(Ref<Node> /*parent*/) { co_return; }
  virtual Routine ExeRoulette(Ref<Node> /*parent*/) { co_return; }
};

// The home's notices that come once for each presented login bonus.
class HomeNoticeArming {
 public:
  virtual ~HomeNoticeArming() = default;
  // The login bonus calls it just before it presents a day's bonus.
  virtual void StartNotice() {}
};
