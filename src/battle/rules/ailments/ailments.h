// The ailments that hurt at the end of a turn, and those that wear off by what happens in it.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// These three change the shown HP and copy it to the next.

// Whether a fighter that has a model fell by it. A broken part's poison hurts its body.
bool Poison(Battle& b, Chara& chr);
// Once for each entry of `bleedChr` or `burnedChr`, which is emptied. They return how many fell.
int Bleed(Battle& b);
int Burned(Battle& b);

// Marks the actor's ice, if there is an actor; then each marked ice loses one use.
void CheckIce(Battle& b, Chara* act, bool nb);
// Takes away every sleep that damage has broken.
void CheckSleep(Battle& b);
void decreaseFocus(Chara* target);

}  // namespace battle
