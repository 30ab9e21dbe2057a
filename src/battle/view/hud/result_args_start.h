// The result record as a battle starts it: what the battle was started with, and the player and the party as they
// stood before it, for the result scene to count up from. The end steps add the end, the missions, the voices, the
// music, the field and the turns.
#pragma once

#include "battle/rules/result/scene_battle_result_args.h"

namespace battle {

class Battle;
class BattleSetup;

// Fills `result`, which is new at every enable, once the battle has been built from `setup`.
void FillResultArgs(SceneBattleResultArgs& result, const BattleSetup& setup, const Battle& battle);

}  // namespace battle
