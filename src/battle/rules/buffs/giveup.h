// Held buffs, which fire when a member of their side falls.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// Fires them, on the next state, for those whom the action has felled.
GiveupList ExecActionGiveup(Battle& b, const Action& act);
// The same for so many fallen of the party and of the other side.
GiveupList ExecGiveup(Battle& b, int ply, int emy);
// Lands what was fired.
void ExecGiveup(Battle& b, const GiveupList& exc);

}  // namespace battle
