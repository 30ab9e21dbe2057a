/*
 * Drives one battle frame by running either the tutorial or the owner of the current step, then
 * settles the machine and drops the frame's input. Two further parts share the same
 * BattleSceneState: one plays a delayed second voice line, the other turns a scene request into
 * the next scene and its arguments. They pass nothing to each other directly, so an end step acts
 * on them through the state's result arguments and requestNextScene.
 */
#include "battle/flow/step_machine.h"

#include "battle/rules/endings/endings.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/quest/quest_static_quest_one.h"
#include "data/scene_args/scene_quest_args.h"
#include "data/scene_args/scene_training_args.h"
#include "engine/base/error.h"

namespace battle {

// Builds a table from step to owner. A step that no owner claims keeps a null slot, and Update
// then runs no method for it.
StepMachine::StepMachine(BattleSceneState& state, std::initializer_list<StepOwner*> owners, TutorialDriver& tutorial)
    : state_(state), tutorial_(tutorial) {
  for (StepOwner* owner : owners) {
    for (STEP step : owner->OwnedSteps()) {
      StepOwner*& slot = owner_.at(static_cast<std::size_t>(step));
      if (slot) throw Error("two owners for step " + EnumName(step));
      slot = owner;
    }
  }
}

bool StepMachine::Update() {
  // The copy is taken before the timer moves and before a step runs, so FinishStepFrame can
  // compare the machine at both ends of the frame.
  const StepState before = state_.machine;
  state_.machine.timer -= TimeManager::DeltaTime();
  if (state_.tutorial != Tutorial::NONE) {
    tutorial_.UpdateTutorial();
  } else if (StepOwner* owner = owner_.at(static_cast<std::size_t>(state_.machine.step))) {
    owner->RunStep(state_.machine.step);
  }
  // Checked after the step has run, so a victory overrides whatever step that method has just
  // chosen.
  if (ChecksEarlyVictory(state_.machine, state_.b().trainingBattle) && IsEarlyVictory(state_.b())) {
    state_.machine.step = STEP::GameClear;
  }
  FinishStepFrame(before, state_.machine);
  state_.ClearBtn();
  state_.ClearTouch();
  return true;
}

bool LateVictoryVoice::Update() {
  SceneBattleResultArgs& result = *state_.resultArgs;
  if (result.resultVoiceSecondSheet.empty() || result.resultVoiceSecond.empty() || !result.resultVoiceFirst.empty())
    return true;
  // Until the set time the line stays stored, and the test is repeated in the next frame.
  if (result.resultVoiceSecondTime > TimeManager::SystemNow()) return true;
  // The exchange empties the stored name as it is played, so the first test returns from the next
  // frame on and the line plays once.
  SoundManager::PlayVoice(result.resultVoiceSecondSheet, std::exchange(result.resultVoiceSecond, {}));
  return true;
}

bool BattleExit::Update() {
  if (state_.requestNextScene == SceneName::None) return true;
  SceneBattleResultArgs& result = *state_.resultArgs;
  const SceneBattleArgs& start = result.battleArgs;
  const bool training = state_.b().trainingBattle;
  SceneManager& scenes = *SceneManager::Instance();
  switch (LeaveOf({.requestNextScene = state_.requestNextScene,
                   .debug = result.debug,
                   .restart = result.restart,
                   .resultNextSceneName = start.resultNextSceneName,
                   .trainingBattle = training})) {
    case Leave::kResult:
      result.clearTurn = state_.b().turnCount;
      result.trainingRevive = state_.b().trainingRevive;
      result.trainingScore = state_.b().trainingScore;
      scenes.SetNextScene(SceneName::SceneBattleResult, state_.resultArgs);
      break;
    case Leave::kSameBattle:
      scenes.SetNextScene(SceneName::SceneBattle, MakeShared<SceneBattleArgs>(start));
      break;
    case Leave::kHome:
      scenes.SetNextScene(SceneName::SceneHome);
      break;
    case Leave::kStartersScene:
      scenes.SetNextScene(start.resultNextSceneName, start.resultNextSceneArgs);
      break;
    case Leave::kTraining:
      scenes.SetNextScene(SceneName::SceneTraining, MakeShared<SceneTrainingArgs>());
      break;
    case Leave::kQuest: {
      auto quest = MakeShared<SceneQuestArgs>();
      // The quest's static data gives the id if it is there; otherwise the id that the battle was
      // started with is used.
      const int questId = result.quest.staticOneData && result.quest.staticOneData->questOne
                              ? result.quest.staticOneData->questOne->questId
                              : start.questOneId;
      quest->selectQuestOneId = questId;
      quest->justBeforeBattle = MakeShared<SceneQuestArgs::JustBeforeBattle>();
      quest->justBeforeBattle->playQuestId = questId;
      quest->justBeforeBattle->endStatus = result.battleEndStatus;
      scenes.SetNextScene(SceneName::SceneQuest, quest);
      break;
    }
    case Leave::kRequested:
      scenes.SetNextScene(state_.requestNextScene);
      break;
  }
  // Reached by each way out, so the next scene starts at normal speed whatever the battle's speed
  // was.
  TimeManager::SetTimeScale(1);
  return true;
}

}  // namespace battle
