// The chain tables of the tuning asset: what a chain of some length adds. A chain longer than a table uses its last
// entry.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// The damage bonus in percent of a BEAT chain of length `c`.
float chainDmg(const Battle& b, int c);
// The MP that each member of an ACTION chain gains.
int chainKp(const Battle& b, int c);
// The extra wild power, in tenths, of a TRY chain.
int chainWild(const Battle& b, int c);
// The extra-action points that a chain earns, from length 2.
int chainAct(const Battle& b, int c);

}  // namespace battle
