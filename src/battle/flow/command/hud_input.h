// The HUD's touch areas, buttons and toggles that the battle's input tells apart, from the HUD's holders; and the
// owners of the field gauges that a touch may aim at.
#pragma once

#include "battle/flow/command/battle_input.h"

namespace battle {

class BattleHud;
class FieldGauges;

BattleInput::Widgets InputWidgetsOf(BattleHud& hud);
// The fighter whose field gauge a touch found: an enemy of the wave, else a member of the opponent's party. Both must
// outlive the input.
BattleInput::GaugeOwner GaugeOwnerOf(const BattleSceneState& state, const FieldGauges& gauges);

}  // namespace battle
