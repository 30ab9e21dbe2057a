// The dojo at 1280x720 as a player sees it, on the sample world that the sandbox serves: SceneTraining is made and
// entered by the scene manager on its top panel, with today's two hosts beside the boss. Training/Frame draws a frame
// of it; Training/Update only updates.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "benchmarks/shell_world.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/scene_args/scene_training_args.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/canvas.h"
#include "net/commands_in_flight.h"
#include "net/manager.h"
#include "pvp/training/scene_training.h"
#include "ui/shell/canvas_manager.h"

namespace {

// Its place among the common flags: the dojo's first visit has been made.
constexpr int kTrainigFirstFlag = 8;

class DojoWorld final : public ShellWorld {
 public:
  // False, with a reason in `failure`, when the dojo does not come to its top panel.
  bool Open(bool draw) {
    if (!StartShell("veteran", draw)) return false;
    DataManager::DmGameStatus().UpdateUserFlagByServer({{kTrainigFirstFlag, ToInt(NewFlgCategory::COMMON), 1}});
    SceneTable& scenes = SceneTable::Current();
    scenes.Add<SceneTraining, SceneTrainingArgs>(SceneName::SceneTraining);
    scenes.Add<BaseScene>(SceneName::SceneQuest);
    SceneManager::Instance()->SetNextScene(SceneName::SceneTraining);
    if (!Until([] { return ShowsTop(); })) return Fails("the dojo does not show its top panel");
    // The panel's clips end, the hosts load and the shaders compile in the first frames.
    for (int i = 0; i < 90; ++i) Frame();
    return ShowsTop() || Fails("the dojo has left its top panel");
  }

  static bool ShowsTop() {
    const SceneManager& scenes = *SceneManager::Instance();
    if (scenes.CurrentSceneName() != SceneName::SceneTraining || scenes.IsSceneChange()) return false;
    const Ref<Node> start = CanvasManager::MainCanvasFront().GetNode().FindDescendant("BtnStart"_path);
    return start && start->Parent()->IsActive() && !ORVFW::Http::IsCmdProcessing();
  }
};

void TopPanel(benchmark::State& state, bool draw) {
  DojoWorld world;
  if (draw) AimDisplay(state, FrameSamples::kChosen);
  if (!world.Open(draw)) return state.SkipWithError(world.failure.c_str());
  for ([[maybe_unused]] auto iteration : state) world.Frame();
  if (!DojoWorld::ShowsTop()) state.SkipWithError("the top panel was left");
}

BENCHMARK_CAPTURE(TopPanel, Frame, true)
    ->Name("Training/Frame")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TopPanel, Update, false)->Name("Training/Update")->Unit(benchmark::kMillisecond);

}  // namespace
