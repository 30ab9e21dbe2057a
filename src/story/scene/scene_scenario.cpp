#include "story/scene/scene_scenario.h"

#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/scene_args/scene_scenario_args.h"
#include "data/user/tutorial_util.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace {

constexpr const char* kToBattleCue = "prd_se_scenario_to_battle";

bool IsStoryOnly(int questId) {
  const auto quest = ValueOr(DataManager::DmQuest().QuestStaticData->oneDataMap, questId);
  return quest && quest->StoryOnly;
}

}  // namespace

void SceneScenario::OnEnableScene(const Shared<SceneArgs>& args) {
  receiveArgs = args.As<SceneScenarioArgs>();
  CanvasManager::HdlCmnMenu().SetupMenu(false, "");
  // Every caller names a story; without one the player has nothing to load and ends at once. Only a reload after a
  // server error enters the scene bare: during the tutorial, whose story it was is lost, and the stored step opens
  // again instead of a home full of the tutorial's stand-in data.
  resumesTutorial_ = !receiveArgs && TutorialUtil::IsStoredSequenceOpen();
  scenarioCtrl.reset();
  if (!resumesTutorial_) {
    scenarioCtrl = std::make_unique<StoryPlayback>(receiveArgs ? *receiveArgs : SceneScenarioArgs{});
  }
  storyOnly.reset();
  changeRequested_ = false;
}

bool SceneScenario::OnEnableSceneWait() { return !scenarioCtrl || scenarioCtrl->IsFinishLoad(); }

void SceneScenario::Update() {
  if (changeRequested_ || (scenarioCtrl && !scenarioCtrl->IsFinishPlay())) return;
  if (resumesTutorial_) {
    changeRequested_ = true;
    TutorialUtil::ResumeStoredSequence();
    return;
  }
  const SceneScenarioArgs args = receiveArgs ? *receiveArgs : SceneScenarioArgs{};
  if (args.tutorialSequence != TutorialUtil::Sequence::INVALID) {
    changeRequested_ = true;
    TutorialUtil::RequestNextSequence(args.tutorialSequence);
    return;
  }
  if (!StartsStoryOnly()) MoveOn();
}

void SceneScenario::MoveOn() {
  const SceneScenarioArgs args = receiveArgs ? *receiveArgs : SceneScenarioArgs{};
  if (args.nextSceneName == SceneName::SceneBattle) SoundManager::Play(kToBattleCue);
  changeRequested_ = true;
  // The record is the next scene's own, of whatever kind it takes.
  const SceneName next = args.nextSceneName == SceneName::None ? SceneName::SceneHome : args.nextSceneName;
  SceneManager::Instance()->SetNextScene(next, args.nextSceneArgs);
}

bool SceneScenario::StartsStoryOnly() {
  if (!receiveArgs || receiveArgs->storyType != kBeforeQuest || receiveArgs->nextSceneName != SceneName::SceneQuest ||
      !IsStoryOnly(receiveArgs->questId)) {
    return false;
  }
  changeRequested_ = true;
  storyOnly.emplace(receiveArgs->questId, receiveArgs->nextSceneArgs);
  reports_.Start(ReportStoryOnly());
  return true;
}

Routine SceneScenario::ReportStoryOnly() {
  co_await storyOnly->Report();
  MoveOn();
}

void SceneScenario::OnDisableScene() {
  reports_.StopAll();
  scenarioCtrl.reset();
  CanvasManager::HdlCmnMenu().SetupMenu(true, "");
}

int SceneScenario::GetStoryType() const { return receiveArgs ? receiveArgs->storyType : 0; }

int SceneScenario::GetQuestId() const { return receiveArgs ? receiveArgs->questId : 0; }
