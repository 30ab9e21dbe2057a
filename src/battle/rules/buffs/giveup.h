// Held buffs, which fire when a member of their side falls.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// Fires them, on the next state, for those whom the action has felled.
GiveupList ExecActionGiveup(Battle& b, const Action& act);

}  // namespace battle
