// The PvP lobby at 1280x720 as a player sees it, on the sample world that the sandbox serves: ScenePvp is made and
// entered by the scene manager on a season's screen, with its party and opponents. PvpLobby/Frame draws a frame of the
// normal season's; PvpLobby/Frame/special of the special season's, with its hostess; PvpLobby/Update only updates.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "benchmarks/shell_world.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/scene_args/scene_pvp_args.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/canvas.h"
#include "net/commands_in_flight.h"
#include "net/manager.h"
#include "pvp/lobby/scene_pvp.h"
#include "ui/shell/canvas_manager.h"

namespace {

// The sample world's seasons at noon of 10 June 2026.
constexpr int kNormalSeason = 1;
constexpr int kSpecialSeason = 1001;
// Their places among the common flags: the first visits of PvP and of the special season have been made.
constexpr int kPvpFirstFlag = 1;
constexpr int kSpecialPvpFirstFlag = 13;

class LobbyWorld final : public ShellWorld {
 public:
  // False, with a reason in `failure`, when the lobby does not come to the season's screen.
  bool Open(int seasonId, bool draw) {
    if (!StartShell("veteran", draw)) return false;
    for (const int flag : {kPvpFirstFlag, kSpecialPvpFirstFlag}) {
      DataManager::DmGameStatus().UpdateUserFlagByServer({{flag, ToInt(NewFlgCategory::COMMON), 1}});
    }
    DataManager::DmPvp().RequestGetPvpInfo(false, 0);
    if (!Until([] { return !ORVFW::Http::IsCmdProcessing(); })) return Fails("no PvP information");
    if (!DataManager::DmPvp().GetPvpPackDataBySeasonID(seasonId)) return Fails("the season is not open");
    SceneTable& scenes = SceneTable::Current();
    scenes.Add<ScenePvp, ScenePvpArgs>(SceneName::ScenePvp);
    scenes.Add<BaseScene>(SceneName::SceneHome);
    auto args = MakeShared<ScenePvpArgs>();
    args->fastPvpSeasonId = seasonId;
    SceneManager::Instance()->SetNextScene(SceneName::ScenePvp, args);
    if (!Until([] { return ShowsSeason(); })) return Fails("the lobby does not show the season");
    // The panel's icons and the hostess load and the shaders compile in the first frames.
    for (int i = 0; i < 90; ++i) Frame();
    return ShowsSeason() || Fails("the lobby has left the season");
  }

  static bool ShowsSeason() {
    const SceneManager& scenes = *SceneManager::Instance();
    if (scenes.CurrentSceneName() != SceneName::ScenePvp || scenes.IsSceneChange()) return false;
    Node& front = CanvasManager::MainCanvasFront().GetNode();
    const auto shown = [&front](const char* path) {
      const Ref<Node> node = front.FindDescendant(EnginePath(path));
      return node && node->IsActiveInHierarchy();
    };
    return (shown("EnemyNormal") || shown("EnemySpecial")) && !ORVFW::Http::IsCmdProcessing();
  }
};

void SeasonScreen(benchmark::State& state, int seasonId, bool draw) {
  LobbyWorld world;
  if (draw) AimDisplay(state, FrameSamples::kChosen);
  if (!world.Open(seasonId, draw)) return state.SkipWithError(world.failure.c_str());
  for ([[maybe_unused]] auto iteration : state) world.Frame();
  if (!LobbyWorld::ShowsSeason()) state.SkipWithError("the season's screen was left");
}

BENCHMARK_CAPTURE(SeasonScreen, Frame, kNormalSeason, true)
    ->Name("PvpLobby/Frame")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SeasonScreen, Special, kSpecialSeason, true)
    ->Name("PvpLobby/Frame/special")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SeasonScreen, Update, kNormalSeason, false)->Name("PvpLobby/Update")->Unit(benchmark::kMillisecond);

}  // namespace
