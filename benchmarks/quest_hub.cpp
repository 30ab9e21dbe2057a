// The quest hub at 1280x720 as a player sees it, on the sample world that the sandbox serves: SceneQuest is made and
// entered by the scene manager on the main story's point select, with the first chapter's map behind it.
// QuestHub/Frame draws a frame of it; QuestHub/Update only updates.
#include "quest/hub/quest_hub.h"

#include <benchmark/benchmark.h>

#include "assets/ab/manager.h"
#include "benchmarks/frame_samples.h"
#include "benchmarks/shell_world.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_quest_args.h"
#include "data/user/data_manager_user_info.h"
#include "net/commands_in_flight.h"
#include "net/manager.h"
#include "quest/hub/scene_quest.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "ui/shell/canvas_manager.h"

namespace {

// The sample world with the shell that the hub runs in, as the game has it once the title has been passed.
class HubWorld final : public ShellWorld {
 public:
  // False, with a reason in `failure`, when the hub does not come to its point select with the map.
  bool Open(bool draw) {
    if (!StartShell("veteran", draw)) return false;
    // The player's options, which the game asks for as it starts; the hub reads them.
    DataManager::DmUserInfo().RequestGetUserOption();
    if (!RunUntil([] { return !ORVFW::Http::IsCmdProcessing(); }) || !DataManager::DmUserInfo().optionData) {
      return Fails("the options do not come");
    }
    SceneTable& scenes = SceneTable::Current();
    scenes.Add<SceneQuest, SceneQuestArgs>(SceneName::SceneQuest);
    scenes.Add<BaseScene>(SceneName::SceneHome);

    auto args = MakeShared<SceneQuestArgs>();
    args->category = QuestStaticChapter::Category::STORY;
    args->initialMap = true;
    SceneManager::Instance()->SetNextScene(SceneName::SceneQuest, args);
    if (!Until([this] { return ShowsMap(); })) return Fails("the hub does not show the main story's map");
    // The panel's clips end and the shaders compile in the first frames.
    for (int i = 0; i < 90; ++i) Frame();
    return ShowsMap() || Fails("the hub has left its point select");
  }

  bool ShowsMap() const {
    const SceneManager& scenes = *SceneManager::Instance();
    if (scenes.CurrentSceneName() != SceneName::SceneQuest || scenes.IsSceneChange()) return false;
    const QuestHubState& state = dynamic_cast<const SceneQuest&>(*scenes.CurrentScene()).Hub().State();
    return state.selMainStoryCtrl && state.selMainStoryCtrl->IsNotNullMapObj() && state.currentSequence &&
           state.currentSequence == state.selMainStoryCtrl->GuiData()->pointSelect.baseObj;
  }
};

void PointSelect(benchmark::State& state, bool draw) {
  HubWorld world;
  if (draw) AimDisplay(state, FrameSamples::kChosen);
  if (!world.Open(draw)) return state.SkipWithError(world.failure.c_str());
  for ([[maybe_unused]] auto iteration : state) world.Frame();
  if (!world.ShowsMap()) state.SkipWithError("the point select was left");
}

BENCHMARK_CAPTURE(PointSelect, Frame, true)
    ->Name("QuestHub/Frame")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PointSelect, Update, false)->Name("QuestHub/Update")->Unit(benchmark::kMillisecond);

}  // namespace
