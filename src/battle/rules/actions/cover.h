// Cover: a guard steps in front of one of an action's targets.
#pragma once

#include "battle/rules/damage/damage.h"

namespace battle {

struct CoverOffer {
  BuffType type{};
  // The share of the damage that the guard takes.
  float coefficient = 1;
};

using Guards = OrderedMap<Chara*, CoverOffer>;

// Gives everyone who offered cover, and turns the hits and effects on the protected one to the best of them. Guards
// that avoid the attack join `missed`.
Guards ArrangeCover(Battle& b, Action& cmd, const DamageFactors& factors, CharaList& missed);

}  // namespace battle
