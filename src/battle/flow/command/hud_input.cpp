/*
 * Gives the battle's input what it needs to tell touches apart: a set of the HUD's widgets, and a
 * function that finds the fighter behind a touched gauge. The widgets are gathered once, at the
 * call, so the HUD must be built by then; the gauges are searched anew at each touch.
 */
#include "battle/flow/command/hud_input.h"

#include "battle/view/deck/field_gauges.h"
#include "battle/view/hud/battle_hud.h"

namespace battle {

BattleInput::Widgets InputWidgetsOf(BattleHud& hud) {
  const MasterSkillView& masterSkill = hud.masterSkill();
  const CommandBarView& bar = hud.bar();
  const MenuGUI& menu = hud.menuGui();
  BattleInput::Widgets widgets{.TouchActGage = hud.actGauge().TouchActGage,
                               .BtnPlayerSkill = masterSkill.BtnPlayerSkill,
                               .BtnInfoSkill = masterSkill.BtnInfoSkill,
                               .BtnMenu = bar.BtnMenu,
                               .BtnAuto = bar.BtnAuto,
                               .BtnFast = bar.BtnFast,
                               .BtnAutoLock = bar.BtnAutoLock,
                               .btnInfo = menu.btnInfo,
                               .btnRetire = menu.btnRetire,
                               .btnCancel = menu.btnCancel,
                               .btnClose = menu.btnClose,
                               .menuWindow = hud.menuPanel(),
                               .tutorialPanel = &hud.tutorialPanel};
  for (const CharaSlotView& slot : hud.deck().Chara) {
    // Both lists are filled in slot order, so the same index means the same slot in each.
    widgets.TouchChara.push_back(slot.TouchCollision);
    widgets.TouchWait.push_back(slot.StaySkill.root);
  }
  for (const ArtsGlowView& glow : hud.deck().EffArtsOk) widgets.TouchArts.push_back(glow.TouchCollision);
  return widgets;
}

BattleInput::GaugeOwner GaugeOwnerOf(const BattleSceneState& state, const FieldGauges& gauges) {
  // The battle is read when the touch comes, not when the function is made, so a new wave's
  // enemies are found without making it again. A touch on nobody's gauge gives null.
  return [&state, &gauges](const Ref<Node>& touch) -> const Chara* {
    const auto touched = [&gauges, &touch](const Chara* chr) { return gauges.TouchGageOf(*chr) == touch; };
    if (const Enemy* enemy = FirstWhere(state.b().emyWave, touched)) return enemy;
    return FirstWhere(state.b().versus, touched);
  };
}

}  // namespace battle
