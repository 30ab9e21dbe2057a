/*
 * These rules keep no state of their own: FinishStepFrame corrects the record it is given, while
 * the others only compute an answer and leave acting on it to the caller.
 */
#include "battle/flow/battle_steps.h"

namespace battle {

void FinishStepFrame(const StepState& before, StepState& now) {
  if (now.step != before.step) {
    // A sub-step that the method set along with the new step is overwritten here.
    now.subStep = SUBSTEP::Init;
    now.stepCtr = 0;
  } else if (now.subStep != before.subStep) {
    now.stepCtr = 0;
  }
}

bool ChecksEarlyVictory(const StepState& state, bool trainingBattle) {
  if (trainingBattle) return false;
  switch (state.step) {
    case STEP::WaveStart:
    case STEP::CommandSelect:
    case STEP::WaveClear:
      return true;
    case STEP::PlayerTurn:
      // The comparison relies on the order of SUBSTEP: EndBuf, the ailments' ticks, TurnEnd and
      // Term pass, while Attack does not.
      return state.subStep >= SUBSTEP::EndBuf;
    case STEP::EnemyTurn:
    case STEP::VersusTurn:
      return state.subStep >= SUBSTEP::TurnEnd;
    default:
      return false;
  }
}

int SpeedOf(int timeScale, bool superSpeed) {
  if (superSpeed) return 10;
  return timeScale > 0 ? 2 : 1;
}

STEP StepAfterRestart(DataManagerQuest::BattleEndStatus battleEndStatus) {
  using Status = DataManagerQuest::BattleEndStatus;
  switch (battleEndStatus) {
    case Status::RETIRE:
      return STEP::Retire;
    case Status::DEAD:
      return STEP::GameLose;
    case Status::CLEAR:
      return STEP::GameClear;
    default:
      return STEP::CommandSelect;
  }
}

Leave LeaveOf(const LeaveFacts& facts) {
  // Tested before debug and restart, so even a resumed battle can reach the result scene.
  if (facts.requestNextScene == SceneName::SceneBattleResult) return Leave::kResult;
  if (facts.debug) return Leave::kSameBattle;
  if (facts.restart) return Leave::kHome;
  if (facts.requestNextScene == SceneName::SceneQuest) {
    if (facts.resultNextSceneName != SceneName::None) return Leave::kStartersScene;
    return facts.trainingBattle ? Leave::kTraining : Leave::kQuest;
  }
  return Leave::kRequested;
}

}  // namespace battle
