// Landing placed buffs on the shown state, with the amounts that the placement has left in the tag.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// A hit's buff. `chr` is the actor, if any; `giveup` is the held buff that it is a copy of.
void ExecBuff(Battle& b, const Chara* chr, const Tag& tt, const Shared<Buff>& giveup, bool arts);
// The buff of an ability or of tactics. True when it showed anything.
bool ExecAbility(Battle& b, const Chara* chr, const Tag& tt);

}  // namespace battle
