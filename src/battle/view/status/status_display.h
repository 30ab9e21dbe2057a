// StatusDisplay: the row of status icons by each fighter's gauge (a party member's on its slot card) and the fighter's
// target mark. Whenever a fighter's buffs may have changed it rebuilds the fighter's status list, one entry per
// ailment, raised or lowered factor, resistance group and special effect; once a frame while the commands are chosen
// it shows that list a page at a time, turning the page every 3 seconds.
#pragma once

#include <memory>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/rules/state/presenter.h"
#include "battle/view/status/status_rules.h"
#include "core/scene/scene_part.h"

namespace battle {

class FieldGauges;

class StatusDisplay final : public ScenePart, public Presenter {
 public:
  StatusDisplay(BattleSceneState& state, const FieldGauges& gauges);
  ~StatusDisplay() override;

  // Rebuilds the fighter's status list and sets its target mark's clip; the row shows the list's first page next.
  void StatDisp(const Chara& chr);
  // Advances the fighter's page by the frame's time and shows the page when it has changed.
  void StatDisp4(const Chara& chr, float dt);
  // StatDisp4 for every party member, enemy of the wave and opponent.
  void StatDispAll(float dt);

  // A fighter's values have changed outside a hit: its buffs may have too.
  void ShowStatus(const Chara& chr) override { StatDisp(chr); }

 private:
  Battle& b() const { return state_.b(); }

  BattleSceneState& state_;
  const FieldGauges& gauges_;
};

}  // namespace battle
