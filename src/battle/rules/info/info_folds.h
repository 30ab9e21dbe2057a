// The folds over the shown state, for the displays. They change nothing.
#pragma once

#include "battle/rules/damage/folds.h"

namespace battle {

bool GetBuffParamInfo(const Battle& b, BuffType typ, const Chara& chr, Opponent against = {});

}  // namespace battle
