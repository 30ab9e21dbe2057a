// The ailments that hurt at the end of a turn, and those that wear off by what happens in it.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

void CheckIce(Battle& b, Chara* act, bool nb);
void CheckSleep(Battle& b);
void decreaseFocus(Battle& b, Chara* target);

}  // namespace battle
