// RestartStep: the step by which a battle resumed from the stored snapshot goes on, once the camera has settled: at
// the command selection, or at the end that was decided but never reported, which then runs again.
#pragma once

#include "battle/flow/battle_scene_state.h"
#include "battle/flow/step_owner.h"
#include "battle/rules/snapshot/restart_args.h"

namespace battle {

class RestartStep final : public StepOwner {
 public:
  RestartStep(BattleSceneState& state, const SceneBattleRestartArgs& battleRestartArgs)
      : state_(state), battleRestartArgs_(battleRestartArgs) {}

  std::vector<STEP> OwnedSteps() const override { return {STEP::ReStart}; }
  void RunStep(STEP step) override;

 private:
  BattleSceneState& state_;
  const SceneBattleRestartArgs& battleRestartArgs_;
};

}  // namespace battle
