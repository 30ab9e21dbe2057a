// Enemy waves: every enemy of every wave, with its parts, as records, and making one wave the current one.
#pragma once

#include "battle/rules/setup/quest_info.h"
#include "battle/rules/state/battle.h"

namespace battle {

// Builds the records of all the quest's waves at once, each enemy followed by its parts, with their abilities, guts,
// places and drops. Gives the music of each built wave. No wave is built for a versus battle, and only the first in a
// tutorial; `numberWave` is at least 1 afterwards.
// `lookup` gives an enemy's static record by its id, or none.
using EnemyLookup = std::function<Shared<EnemyStaticData>(int enemyId)>;
std::vector<std::string> BuildEnemyWaves(Battle& b, const QuestInfo& quest, const EnemyLookup& lookup);

// Makes the enemies of wave `wav` (from 1) the current ones, and finds the wave's rare enemy, boss and classes.
void InitWave(Battle& b, int wav);

// The effect that shows an enemy's defeat, by its kind and id.
std::string DeathEffectOf(Battle& b, const Enemy& enemy);

}  // namespace battle
