// The HUD's touch areas, buttons and toggles that the battle's input tells apart, from the HUD's holders.
#pragma once

#include "battle/flow/command/battle_input.h"

namespace battle {

class BattleHud;

BattleInput::Widgets InputWidgetsOf(BattleHud& hud);

}  // namespace battle
