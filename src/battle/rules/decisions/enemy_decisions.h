// What the enemies of the wave do in their turn, and whom of the party they aim at.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// Fills `emyCmd` in play order and works the commands out on the next state, with their costs and MP gains.
void CheckEnemyCommand(Battle& b);
// Draws `enemyTarget` among the standing party members by their hate; none when nobody stands.
void SetEnemyTarget(Battle& b);

// The enemy's normal attacks whose part conditions hold now.
std::vector<const EnemyAttackData::Param*> UsableAttacks(const Battle& b, const Enemy& enemy);

}  // namespace battle
