// The battle result's bond level-up window at 1280x720, as a player sees it after the fixed parties' battle: the
// battle is played on auto to its clear, and its result counts up to the first friend whose bond rose.
// Result/BondFrame: a drawn frame with that window open, its 1654x1024 preview of the friend included. The battle is
// played once for all the frames that are timed, and undrawn: drawing starts as the window opens.
#include <benchmark/benchmark.h>

#include "benchmarks/battle_world.h"
#include "benchmarks/frame_samples.h"
#include "engine/scene/engine_path.h"

namespace {

using namespace battle;

bool BondWindowShown() {
  if (SceneManager::Instance()->CurrentSceneName() != SceneName::SceneBattleResult) return false;
  const Ref<Node> window =
      SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::SYSTEM).FindDescendant("Auth_HeartLvUp"_path);
  return window && window->IsActiveInHierarchy();
}

void BondFrame(benchmark::State& state) {
  BattleWorld world;
  if (!world.Open(true, true)) return state.SkipWithError(world.failure.c_str());
  if (!world.Tap("Btn_Fast") || !world.Tap("Btn_Auto")) return state.SkipWithError("no speed or auto switch");
  constexpr int kMostFrames = 30 * 300;
  if (!world.Until(BondWindowShown, kMostFrames)) return state.SkipWithError("no bond window opens");
  AimDisplay(state, FrameSamples::kChosen);
  // The preview loads, its entry motion starts and the shaders compile.
  for (int i = 0; i < 60; ++i) world.Frame();
  for ([[maybe_unused]] auto iteration : state) world.Frame();
  if (!BondWindowShown()) state.SkipWithError("the bond window closed");
}

// A fixed count of frames makes one call of the setup, where finding a count for the least time would make several.
constexpr int kTimedFrames = 150;

BENCHMARK(BondFrame)->Name("Result/BondFrame")->Apply(TimedFrame)->Iterations(kTimedFrames);

}  // namespace
