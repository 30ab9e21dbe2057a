// The resume snapshot of a battle, as the preferences hold it: read, put back into a battle built from the same start,
// and played on for a few turns, as an interrupted battle continues.
//
// Input: the stored text. The check value against the server's battle id is left out, since it would refuse nearly
// every changed text, and whoever can change the text can work it out too.

#include "battle/rules/snapshot/restart_args.h"
#include "engine/base/random.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/battle/rules/hand_built_battle.h"

namespace {

using namespace battle;

// Enough to go through a wave's end and into the next turn's cards.
constexpr int kTurnsAfter = 3;
constexpr std::uint64_t kSeed = 7;

struct Played {
  Played() : random(kSeed), built(b), driver(b) {}
  SeededRandom random;
  Presenter silent;
  Battle b{random, silent};
  HandBuiltBattle built;
  BattleDriver driver;
};

void PlayOn(Played& played) {
  for (int turn = 0; turn < kTurnsAfter; ++turn) {
    switch (OpenTurn(played.b, {})) {
      case TurnOutcome::kTurnStarts:
        played.driver.PlayTurn();
        ReadyTurn(played.b);
        break;
      case TurnOutcome::kWaveClear:
        if (!ClearWave(played.b)) return;
        StartWave(played.b);
        break;
      default:
        return;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The preferences belong to a world.
  StartQuietWorld();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Preferences::Current().SetString(std::string(battleRestartKey),
                                             std::string(reinterpret_cast<const char*>(data), size));
  const std::optional<SceneBattleRestartArgs> stored = GetRestart();
  if (!stored) return 0;
  Played resumed;
  InitWave(resumed.b, 1);
  if (!RestoreRestart(resumed.b, *stored)) return 0;
  PlayOn(resumed);
  return 0;
}
