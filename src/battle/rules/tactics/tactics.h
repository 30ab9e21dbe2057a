// Each party's tactics, which fire once in a battle when their condition is reached.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// Sets off what is due, on the next state: 1 and -1 at the start of the party's and the opponent's turn, 0 after a hit.
TagList ExecTactics(Battle& b, int side);
// Lands what was set off earlier.
void ExecTactics(Battle& b, const TagList& tag);

}  // namespace battle
