// The sandbox's answers that read the pool of other players, as the client waits for them on the sample world: the
// helpers of a quest (Pool/HelperList), the PvP seasons with their opponents (Pool/PvpInfo) and the dojo's weekday
// rankings (Pool/TrainingRanking). Each iteration is a request to the sandbox's process and its answer applied.
#include <benchmark/benchmark.h>

#include "benchmarks/shell_world.h"
#include "data/helper/data_manager_helper.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/training/data_manager_training.h"
#include "net/commands_in_flight.h"
#include "net/manager.h"

namespace {

constexpr int kQuest = 10010101;

enum class Asked { kHelpers, kPvp, kTrainingRanking };

class PoolWorld final : public ShellWorld {
 public:
  bool Open() {
    if (!StartShell("veteran", false)) return false;
    DataManager::DmTraining().RequestGetTrainingInfo();
    if (!Answered()) return Fails("no training information");
    const Shared<TrainingPackData> training = DataManager::DmTraining().GetTrainingPackData();
    if (!training || !training->staticData) return Fails("no training season");
    season_ = training->staticData->SeasonId();
    return true;
  }

  bool Ask(Asked asked) {
    switch (asked) {
      case Asked::kHelpers:
        // The client keeps a quest's helpers for a while: each time anew.
        DataManager::DmHelper().ClearRentalHelperNextResetTime();
        DataManager::DmHelper().RequestGetRentalHelper(kQuest);
        break;
      case Asked::kPvp:
        DataManager::DmPvp().RequestGetPvpInfo(false, 0);
        break;
      case Asked::kTrainingRanking:
        DataManager::DmTraining().RequestGetTrainingRanking(season_);
        break;
    }
    return Answered();
  }

 private:
  bool Answered() {
    return Until([] { return !ORVFW::Http::IsCmdProcessing(); });
  }

  int season_ = 0;
};

void PoolAnswer(benchmark::State& state, Asked asked) {
  PoolWorld world;
  if (!world.Open()) return state.SkipWithError(world.failure.c_str());
  // The first request stores the pool.
  if (!world.Ask(asked)) return state.SkipWithError("no answer");
  for ([[maybe_unused]] auto iteration : state) {
    if (!world.Ask(asked)) return state.SkipWithError("no answer");
  }
}

BENCHMARK_CAPTURE(PoolAnswer, Helpers, Asked::kHelpers)
    ->Name("Pool/HelperList")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PoolAnswer, Pvp, Asked::kPvp)->Name("Pool/PvpInfo")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PoolAnswer, Ranking, Asked::kTrainingRanking)
    ->Name("Pool/TrainingRanking")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
