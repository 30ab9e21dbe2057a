#include "sandbox/rules/training.h"

#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

TEST(TrainingRulesTest, ADayHasOnePlayAndOneMoreForEachRecovery) {
  const struct {
    int plays;
    int recoveries;
    int ceiling;
    bool mayPlay;
    bool mayRecover;
  } cases[] = {
      {0, 0, 3, true, false},  // The day's first play is free.
      {1, 0, 3, false, true},  {1, 1, 3, true, false},
      {2, 1, 3, false, true},  {1, 0, 0, false, false},  // A season without recoveries.
      {4, 3, 3, false, false},                           // The ceiling is reached.
  };
  for (const auto& [plays, recoveries, ceiling, mayPlay, mayRecover] : cases) {
    EXPECT_EQ(MayPlayTraining(plays, recoveries), mayPlay) << plays << "/" << recoveries;
    EXPECT_EQ(MayRecoverTraining(plays, recoveries, ceiling), mayRecover)
        << plays << "/" << recoveries << " " << ceiling;
  }
}

TEST(TrainingRulesTest, TheRewardIsTheHighestTierNotAboveTheScore) {
  const std::vector<MstTrainingRewardData> rows{
      {.id = 1, .seasonId = 1, .pvpPointMin = 0},
      {.id = 3, .seasonId = 1, .pvpPointMin = 5000},
      {.id = 2, .seasonId = 1, .pvpPointMin = 1000},
      {.id = 9, .seasonId = 2, .pvpPointMin = 10},
  };
  const std::pair<std::int64_t, int> cases[] = {{999, 1}, {1000, 2}, {4999, 2}, {5000, 3}, {-1, 0}};
  for (const auto& [score, id] : cases) {
    const MstTrainingRewardData* tier = TrainingRewardTier(rows, 1, score);
    EXPECT_EQ(tier ? tier->id : 0, id) << score;
  }
  EXPECT_EQ(TrainingRewardTier(rows, 3, 100000), nullptr);
}

}  // namespace
}  // namespace sandbox
