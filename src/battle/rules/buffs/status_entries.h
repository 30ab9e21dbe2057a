// The pop-ups that tell of a lasting buff when it lands.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// `turns` is what the buff has now that it is added. An arts also tells its strength.
void ShowBuffEntries(Battle& b, const Chara& target, const Buff& buff, int turns, bool arts);
void ShowAbilityEntries(Battle& b, const Chara& target, const Buff& buff, int turns);

}  // namespace battle
