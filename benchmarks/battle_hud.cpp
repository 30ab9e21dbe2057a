// The battle HUD's refresh of one frame (DispGui) on the built-in HUD, in the battle camera during the command phase.
// Battle/Hud/Settled is a frame in which nothing changes; Battle/Hud/Gauge one in which the extra-action gauge and the
// card counter change every frame, so that their animation starts again.
#include "battle/view/hud/battle_hud.h"

#include <benchmark/benchmark.h>

#include "battle/flow/battle_setup.h"
#include "battle/view/field/battle_camera.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "ui/shell/canvas_manager.h"

namespace {

using namespace battle;

struct Screen {
  Screen() {
    Node& managers = Node::Create("Managers");
    managers.Add<SceneManager>();
    managers.Add<SoundManager>().Initialize();
    managers.Add<CanvasManager>();
    CanvasManager::Initialize();
    hud.emplace(state, setup, camera);
    state.battle = std::make_unique<Battle>(random, state.view);
    hud->OnEnableScene();
    state.machine.Enter(STEP::CommandSelect);
    camera.cameraType = CameraType::Battle;
    for (int frame = 0; frame < 90; ++frame) {
      hud->DispGui();
      world.RunFrame();
    }
  }

  World world;
  SeededRandom random{1};
  BattleSceneState state;
  BattleSetup setup;
  BattleCamera camera{state};
  std::optional<BattleHud> hud;
};

void Settled(benchmark::State& bench) {
  Screen screen;
  for ([[maybe_unused]] auto iteration : bench) screen.hud->DispGui();
}
BENCHMARK(Settled)->Name("Battle/Hud/Settled")->Unit(benchmark::kMicrosecond);

void Gauge(benchmark::State& bench) {
  Screen screen;
  Battle& battle = screen.state.b();
  int step = 0;
  for ([[maybe_unused]] auto iteration : bench) {
    battle.addAction = 50 + 100 * (step % 2);
    battle.oldAddAction = 50 + 100 * ((step + 1) % 2);
    battle.addCount = step % 2;
    ++step;
    screen.hud->DispGui();
  }
}
BENCHMARK(Gauge)->Name("Battle/Hud/Gauge")->Unit(benchmark::kMicrosecond);

}  // namespace
