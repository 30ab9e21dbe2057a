// Targets, abilities and folds over the shown state, for the displays. They draw no random number.
#pragma once

#include "battle/rules/damage/folds.h"

namespace battle {

// Everyone whom an entry of `chr`'s could reach, the fallen included.
CharaList GetTagListInfo(const Battle& b, Chara& chr, const CharaEffectCondition& entry);
// How many times `chr`'s ability acts on `tag`.
int CheckAbilityInfo(const Battle& b, BuffType typ, Chara& chr, int key, const Chara& tag);
// Whether any buff or ability of that kind acts on the fighter.
bool GetBuffParamInfo(const Battle& b, BuffType typ, const Chara& chr, Opponent against = {});
// GetBuffParam and GetResistParam over the shown state.
Fold ShownBuffParam(const Battle& b, BuffType typ, const Chara& chr, Opponent against = {});
Fold ShownResistParam(const Battle& b, std::int64_t msk, const Chara& chr);

}  // namespace battle
