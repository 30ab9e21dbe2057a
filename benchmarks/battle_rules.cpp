// One whole turn of the battle rules, five party members against three enemies, from the opening to the enemies' end.
#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/battle/rules/hand_built_battle.h"

namespace {

using namespace battle;

void Turn(benchmark::State& state) {
  SeededRandom random(7);
  Presenter silent;
  std::optional<Battle> b;
  for (auto _ : state) {
    state.PauseTiming();
    b.reset();
    b.emplace(random, silent);
    const HandBuiltBattle built(*b);
    BattleDriver driver(*b);
    InitWave(*b, 1);
    StartWave(*b);
    state.ResumeTiming();
    ReadyTurn(*b);
    if (OpenTurn(*b, {}) == TurnOutcome::kTurnStarts) driver.PlayTurn();
    benchmark::DoNotOptimize(b->turnCount);
  }
}
BENCHMARK(Turn)->Name("BattleRules/Turn")->Unit(benchmark::kMicrosecond);

}  // namespace
