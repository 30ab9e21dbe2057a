// The battle's information at 1280x720 on the sample world, as a player sees it while the command deck waits for the
// cards. Battle/Frame/InfoWindow: a drawn frame of the menu's character information window, on its tab of effects.
// Battle/Frame/Balloon: a drawn frame with a finger held on a member's card, whose miracle balloon is shown.
#include <benchmark/benchmark.h>

#include "benchmarks/battle_world.h"
#include "benchmarks/frame_samples.h"
#include "engine/platform/screen.h"
#include "engine/scene/engine_path.h"

namespace {

using namespace battle;

// Half a second more than the long press takes.
constexpr int kHoldFrames = 45;
// Where the first card stands in the window at 1280x720.
constexpr Vec2 kFirstCard{250, 575};

Ref<Node> Find(std::string_view name) {
  for (const Ref<Node>& top : World::Current().Roots()) {
    if (const Ref<Node> node = top->FindDescendant(EnginePath(name)); node && node->IsActiveInHierarchy()) return node;
  }
  return nullptr;
}

void InfoWindow(benchmark::State& state) {
  BattleWorld world;
  AimDisplay(state, FrameSamples::kChosen);
  if (!world.Open(true)) return state.SkipWithError(world.failure.c_str());
  if (!world.Tap("Btn_Menu") || !world.Until([&] { return world.Tap("Btn_CharaInfo"); }, 30)) {
    return state.SkipWithError("no information button");
  }
  // The window plays in, then covers the field; the tab of effects lists the first member's.
  for (int i = 0; i < 30; ++i) world.Frame();
  if (!world.Tap("Tab03")) return state.SkipWithError("no tab of effects");
  for ([[maybe_unused]] auto iteration : state) world.MeasuredFrame();
  if (world.State().infoStep < 1) state.SkipWithError("the window was closed");
}

void Balloon(benchmark::State& state) {
  BattleWorld world;
  AimDisplay(state, FrameSamples::kChosen);
  if (!world.Open(true)) return state.SkipWithError(world.failure.c_str());
  const Ref<Node> front = Find("GUI_BattleFront(Clone)");
  if (!front) return state.SkipWithError("no HUD");
  // The first card, above its row of status icons (which would show the member's effects), shows its miracle.
  const Vec2 point = platform::Screen::Current().FromWindow(kFirstCard);
  platform::Input::Current().PressTouch(point);
  for (int i = 0; i < kHoldFrames; ++i) world.Frame();
  const Ref<Node> balloon = Find("Info_PelkanoMiracle");
  if (!balloon || !balloon->IsActiveInHierarchy()) return state.SkipWithError("no balloon");
  for ([[maybe_unused]] auto iteration : state) world.MeasuredFrame();
  platform::Input::Current().ReleaseTouch(point);
}

BENCHMARK(InfoWindow)
    ->Name("Battle/Frame/InfoWindow")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Balloon)->Name("Battle/Frame/Balloon")->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
