// Keeping the two generations of every fighter's state in step.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// Opens the next values from the shown ones, before a turn is worked out.
void ResetStatus(Battle& b);
// Settles guts, ice and sleep after a turn has played, and tells whether both generations agree again.
bool ReflectStatus(Battle& b);

// What the scene does to a fighter between actions, each when its motion has come that far.

void CapMP(Battle& b, Chara& chr);
// Whether the fighter steps back before it falls, as in PvP.
bool IsPvpLike(const Battle& b, const Chara& chr);
// For one whose fall has been shown, and for one that stands again.
void MarkFallen(const Battle& b, Chara& chr);
void MarkRisen(Chara& chr);
// All of these for everyone, at once.
void SettleFighters(Battle& b);

}  // namespace battle
