// Guts, by which a fighter survives a finishing blow with one HP, and the taking of damage in either generation.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

using GutsList = OrderedMap<Chara*, std::vector<CharaGutsParamAbility>>;

// Grants the uses of each owner's entries among one side's fighters.
void SetGuts(Battle& b, const CharaList& chrList, const GutsList& gutsList);
// After an action: guts that have fired are paid for with one use.
void CheckGuts(Battle& b);

// The next HP that this damage would leave.
int HpAfter(const Chara& chr, std::int64_t damage);
// On the next state. True when it is down afterwards.
bool TakeDamage(Chara& chr, int damage);
// On the shown state, for damage that was worked out to fell it or not.
void TakeShownDamage(Chara& chr, int damage, bool fells);
// Damage wakes a sleeper and breaks ice; CheckSleep and CheckIce take the marked buffs away.
void MarkBrokenAilments(BuffList& buffs);
// Uses each counted reflection once, and takes those away that are used up.
void UseCountedReflections(BuffList& buffs);

}  // namespace battle
