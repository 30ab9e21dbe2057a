// Abilities: those that act all the time through the folds, and those that a condition sets off.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// How many times `chr`'s ability acts on `tag` now. It may change counters and draw random numbers.
int CheckAbility(Battle& b, BuffType typ, Chara& chr, int key, Chara& tag);
// Sets off what is due, on the next state; with `now` on the shown one too.
TagList ExecAbility(Battle& b, bool now);
// Lands what was set off earlier.
void ExecAbility(Battle& b, Chara* chr, const TagList& ability);

}  // namespace battle
