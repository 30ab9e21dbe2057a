// Registering a fighter's abilities and guts as the battle knows them.
#pragma once

#include "battle/rules/damage/guts.h"
#include "data/chara/chara_static_ability.h"

namespace battle {

// Appends each buff entry to the battle's list with a counter of 0 on the fighter, and each guts entry to its list.
void RegisterAbility(Battle& b, Chara& chr, const CharaStaticAbility& ability, GutsList& guts);
// Once every ability is registered: the fighter's keys, in the order of registration.
void FinishAbilities(Chara& chr);

// The x of each of a row's fighters by their widths, centred on 0 and spread over at least `widthAlign`.
inline constexpr float widthAlign = 8;
std::vector<float> CalcPosition(const std::vector<float>& width);

}  // namespace battle
