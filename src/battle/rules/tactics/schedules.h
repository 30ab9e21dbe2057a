// Buffs that arrive at the top or the end of a turn: those that were postponed, and those of waiting skills.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// Counts down the fighter's SCHEDULED buffs of one timing. Each that is due becomes an action in its side's schedules,
// worked out on the next state.
void proceedSchedule(Battle& b, Chara* target, bool isEnd);

// These give the hits of one timing their times and effects, and tell whether any of them carries a buff. The hits of a
// paralysed waiting skill count, but never land.
bool ExecScheduleBuf(const Battle& b, Action& act, bool isEnd);
bool ExecTopBuf(const Battle& b, Action& act);
bool ExecEndBuf(const Battle& b, Action& act);

}  // namespace battle
