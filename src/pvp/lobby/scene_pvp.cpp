/*
 * Takes the player into and out of the PvP lobby panel. OnCreatePanel ties the controller's scene
 * requests and window nodes to the scene. OnEnter hands the arguments to the controller's Setup
 * or, on a first visit, sends the player through the introduction story, which comes back with the
 * tutorial flag set. The lobby's voice sheet is loaded at entry on both ways, and on leaving the
 * controller is disabled before the sheet is let go.
 */
#include "pvp/lobby/scene_pvp.h"

#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_pvp_args.h"
#include "data/scene_args/scene_scenario_args.h"
#include "engine/base/waits.h"

namespace {

constexpr int kIntroductionQuest = 21;

}  // namespace

ScenePvp::ScenePvp()
    : PanelSceneOf({.scene = SceneName::ScenePvp,
                    .title = "比力氣",
                    .background = BgObject("PanelBg_PvP"),
                    .music = "prd_bgm0004",
                    .back = PanelBack::kController,
                    .showAtEntry = true}) {}

void ScenePvp::OnCreatePanel(Node& panel) {
  PanelSceneOf::OnCreatePanel(panel);
  // The windows hang on the system canvas, outside the panel, so they are handed to the scene here
  // one by one.
  for (const Ref<Node>& window : controller().WindowRoots()) Own(*window);
  controller().onRequestScene = {this, [this](SceneRequest next) { RequestScene(std::move(next)); }};
}

void ScenePvp::OnEnter(const Shared<SceneArgs>& args) {
  const Shared<ScenePvpArgs> pvpArgs = args.As<ScenePvpArgs>();
  // Without arguments of this type the defaults stand in, so the fields below can be read without
  // a check.
  const ScenePvpArgs given = pvpArgs ? *pvpArgs : ScenePvpArgs{};
  const bool visited = DataManager::DmGameStatus().MakeUserFlagData().TutorialFinishFlag.PvpFirst;
  // The second condition lets the return from the story in: the PvpFirst flag is saved later,
  // after the tutorial pages.
  if (visited || given.isStartTutorial) {
    controller().GetNode().SetActive(true);
    controller().Setup(given.fastPvpSeasonId, given.isStartTutorial, given.isStartSpecialPvpTutorial,
                       given.isReturnFromBattle, given.isReturnFromPvpDeck);
  } else {
    auto story = MakeShared<SceneScenarioArgs>();
    story->questId = kIntroductionQuest;
    story->storyType = TellsStory::kBeforeQuest;
    if (const auto quest = DataManager::DmQuest().GetQuestOnePackData(kIntroductionQuest); quest && quest->questOne) {
      story->scenarioName = quest->questOne->scenarioBeforeId;
    }
    story->nextSceneName = SceneName::ScenePvp;
    auto next = MakeShared<ScenePvpArgs>();
    next->isStartTutorial = true;
    story->nextSceneArgs = next;
    RequestScene({SceneName::SceneScenario, story});
    // The story opens over the lobby's background of the normal season that its top screen would show.
    SelPvpCtrl::ChangeBGSetting(controller()
                                    .GetPvpStaticDataNormalForGuiTop(DataManager::DmPvp().GetSeasonIdByNow(
                                        TimeManager::Now(), PvpStaticData::Type::NORMAL))
                                    .Get());
  }
  Prepare(LoadVoices());
}

Routine ScenePvp::LoadVoices() { co_await SoundManager::LoadCueSheetWithDownload(voiceSheet); }

void ScenePvp::OnLeave() {
  controller().Disable();
  Conclude(ReleaseVoices());
}

// The lobby's sequence has stopped; the options that its leaving sent are answered before its voices go.
Routine ScenePvp::ReleaseVoices() {
  co_await RequestsAnswered();
  SoundManager::UnloadCueSheet(voiceSheet);
}
