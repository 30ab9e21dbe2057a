// The battle scene at 1280x720 as a player sees it, on the sample world that the sandbox serves: SceneBattle is made,
// entered and run by the scene manager, with the fixed parties that a battle without a start record plays.
// Battle/Frame/Deck: a drawn frame with the command deck open, waiting for the player's cards. Battle/Frame/Attack: a
// drawn frame of the party's attack, under auto play. Battle/Update/...: the same frames without drawing.
// SaveRestart: the resume snapshot of five party members against three enemies, written to the preferences on disk.
#include <benchmark/benchmark.h>

#include "battle/rules/snapshot/restart_args.h"
#include "benchmarks/battle_world.h"
#include "benchmarks/frame_samples.h"
#include "engine/platform/preferences.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/battle/rules/hand_built_battle.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace battle;

void Deck(benchmark::State& state, bool draw) {
  BattleWorld world;
  if (draw) AimDisplay(state, FrameSamples::kChosen);
  if (!world.Open(draw)) return state.SkipWithError(world.failure.c_str());
  for ([[maybe_unused]] auto iteration : state) world.MeasuredFrame();
  // The deck waits for the player: every measured frame was one of the command phase.
  if (!world.InStep(STEP::CommandSelect)) state.SkipWithError("the deck was closed");
}

void Attack(benchmark::State& state, bool draw) {
  BattleWorld world;
  if (draw) AimDisplay(state, FrameSamples::kChosen);
  if (!world.Open(draw)) return state.SkipWithError(world.failure.c_str());
  if (!world.Tap("Btn_Auto")) return state.SkipWithError("no auto switch");
  const auto attacking = [&world] {
    return world.InStep(STEP::PlayerTurn) && world.State().machine.subStep == SUBSTEP::Attack;
  };
  for ([[maybe_unused]] auto iteration : state) {
    // Only the frames of an attack count; a battle that is won starts again with the same parties.
    if (!attacking()) {
      state.PauseTiming();
      const bool attacks = world.Until([&] {
        if (SceneManager::Instance()->CurrentSceneName() != SceneName::SceneBattle &&
            !SceneManager::Instance()->IsSceneChange()) {
          SceneManager::Instance()->SetNextScene(SceneName::SceneBattle);
        }
        if (world.InStep(STEP::CommandSelect) && world.State().b().autoOrder == 0) world.Tap("Btn_Auto");
        return attacking();
      });
      state.ResumeTiming();
      if (!attacks) return state.SkipWithError("the party does not attack");
    }
    world.MeasuredFrame();
  }
}

BENCHMARK_CAPTURE(Deck, Frame, true)
    ->Name("Battle/Frame/Deck")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Attack, Frame, true)
    ->Name("Battle/Frame/Attack")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Deck, Update, false)->Name("Battle/Update/Deck")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Attack, Update, false)->Name("Battle/Update/Attack")->Unit(benchmark::kMillisecond);

// What the command phase stores at each turn's opening, after a turn of the hand-built battle.
void Snapshot(benchmark::State& state) {
  const World world;
  const TemporaryFolder folder;
  platform::Preferences::Current().Open(folder / "preferences");
  SeededRandom random(7);
  Presenter silent;
  Battle b(random, silent);
  const HandBuiltBattle built(b);
  BattleDriver driver(b);
  driver.PlayOut(1);
  ReadyTurn(b);
  SceneBattleArgs start;
  start.hash_id = 987654321;
  start.questOneId = 10010303;
  SceneBattleRestartArgs args(start);
  for ([[maybe_unused]] auto iteration : state) {
    if (!SaveRestart(b, args)) return state.SkipWithError("the disk refused the snapshot");
  }
  if (Count(args.player) != 5 || Count(args.enemy) != 3) state.SkipWithError("not five against three");
}
BENCHMARK(Snapshot)->Name("SaveRestart")->Unit(benchmark::kMicrosecond);

}  // namespace
