/*
 * Spends its first run moving the sub-step from Init to Term, then waits for cameraRatio to reach
 * 1 before choosing the next step and, for command selection, restoring the speed.
 */
#include "battle/flow/restart_step.h"

#include "core/time/time_manager.h"

namespace battle {

void RestartStep::RunStep(STEP /*step*/) {
  StepState& machine = state_.machine;
  if (machine.subStep == SUBSTEP::Init) {
    machine.subStep = SUBSTEP::Term;
    return;
  }
  if (state_.cameraRatio < 1) return;
  machine.step = StepAfterRestart(battleRestartArgs_.battleEndStatus);
  if (machine.step == STEP::CommandSelect) {
    TimeManager::SetTimeScale(static_cast<float>(SpeedOf(state_.b().timeScale, state_.superSpeed)));
  }
}

}  // namespace battle
