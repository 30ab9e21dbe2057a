// TutorialPacing: bends the party's damage so that a tutorial's enemies fall exactly when its guide expects.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

class TutorialPacing {
 public:
  // `sc` is the action's position in its turn.
  TutorialPacing(const Battle& b, const Action& cmd, int sc);

  bool Applies() const { return hitsLeft_ > 0; }
  // Replaces the tag's damage by one hit's share of the target's HP, or by all of it for the last, and applies it.
  void Strike(Tag& tag);

 private:
  int hitsLeft_ = 0;
};

}  // namespace battle
