#include "sandbox/rules/training.h"

#include "net/protocol/training.h"
#include "sandbox/rules/holdings.h"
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

namespace sandbox {
namespace {

constexpr int kWednesday = 3;
constexpr int kWednesdayQuest = 50101;
constexpr int kWednesdayParty = 203;
constexpr int kRecoveryItem = 30100;
constexpr int kCoin = 30133;

class TrainingTest : public SandboxTest {
 protected:
  TrainingTest() {
    Register();
    season = Info().season_id;
  }

  TrainingInfoResponse Info() { return Send<TrainingInfoDescriptor>(); }
  TrainingStartRequest Start() const {
    return {.season_id = season, .dayofweek = kWednesday, .quest_id = kWednesdayQuest, .deck_id = kWednesdayParty};
  }
  TrainingEndRequest End(std::int64_t hash, std::int64_t score) const {
    return {.season_id = season, .dayofweek = kWednesday, .hash_id = hash, .score = score};
  }
  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }

  int season = 0;
};

TEST_F(TrainingTest, ADayGivesOnePlayAndEachBoughtRecoveryOneMoreUpToTheSeasonsCeiling) {
  const TrainingInfoResponse info = Info();
  EXPECT_EQ(info.dayofweek, kWednesday);
  EXPECT_EQ(std::pair(info.today_play_num, info.today_recovery_num), std::pair(0, 0));
  EXPECT_TRUE(IsRefused<TrainingLimitRecoveryDescriptor>({.season_id = season, .dayofweek = kWednesday}));

  const std::int64_t hash = Send<TrainingStartDescriptor>(Start()).hash_id;
  EXPECT_TRUE(IsRefused<TrainingStartDescriptor>(Start()));
  Send<TrainingEndDescriptor>(End(hash, 9000));
  // Without the items a recovery is refused and takes nothing.
  Apply([](Call& call) {
    if (const int held = CountOf(call.GetHoldings(), kRecoveryItem); held > 0) Charge(call, kRecoveryItem, held);
  });
  EXPECT_TRUE(IsRefused<TrainingLimitRecoveryDescriptor>({.season_id = season, .dayofweek = kWednesday}));
  Apply([](Call& call) { Grant(call, kRecoveryItem, 20); });
  for (int bought = 1; bought <= 3; ++bought) {
    EXPECT_EQ(Send<TrainingLimitRecoveryDescriptor>({.season_id = season, .dayofweek = kWednesday}).today_recovery_num,
              bought);
    EXPECT_TRUE(IsRefused<TrainingLimitRecoveryDescriptor>({.season_id = season, .dayofweek = kWednesday}));
    Send<TrainingEndDescriptor>(End(Send<TrainingStartDescriptor>(Start()).hash_id, 100));
  }
  EXPECT_EQ(Held(kRecoveryItem), 20 - 3 * 5);
  EXPECT_TRUE(IsRefused<TrainingLimitRecoveryDescriptor>({.season_id = season, .dayofweek = kWednesday}));
  EXPECT_EQ(Info().today_play_num, 4);

  // The next day starts anew, and keeps the best run of that weekday only.
  clock.Advance(TimeSpan::FromDays(1));
  const TrainingInfoResponse tomorrow = Info();
  EXPECT_EQ(std::pair(tomorrow.today_play_num, tomorrow.today_recovery_num), std::pair(0, 0));
  EXPECT_EQ(tomorrow.hiscore, 0);
  clock.Advance(TimeSpan::FromDays(6));
  EXPECT_EQ(Info().hiscore, 9000);
}

TEST_F(TrainingTest, AnEndCountsOnceForItsOwnStartAndKeepsTheBestRunWithItsParty) {
  EXPECT_TRUE(IsRefused<TrainingEndDescriptor>(End(0, 100)));
  EXPECT_TRUE(IsRefused<TrainingStartDescriptor>(
      {.season_id = season, .dayofweek = kWednesday, .quest_id = 50102, .deck_id = kWednesdayParty}));
  EXPECT_TRUE(IsRefused<TrainingStartDescriptor>(
      {.season_id = season + 1, .dayofweek = kWednesday, .quest_id = kWednesdayQuest, .deck_id = kWednesdayParty}));
  EXPECT_EQ(Info().today_play_num, 0);

  const int coins = Held(kCoin);
  const std::int64_t hash = Send<TrainingStartDescriptor>(Start()).hash_id;
  EXPECT_TRUE(IsRefused<TrainingEndDescriptor>(End(hash + 1, 9000)));
  const TrainingEndResponse end = Send<TrainingEndDescriptor>(End(hash, 9000));
  EXPECT_NE(end.reward_id, 0);
  const int granted = Held(kCoin) - coins;
  EXPECT_GT(granted, 0);
  EXPECT_TRUE(IsRefused<TrainingEndDescriptor>(End(hash, 9000)));
  EXPECT_EQ(Held(kCoin) - coins, granted);

  const auto scores = Send<TrainingMyScoreDescriptor>({.season_id = season}).training_score;
  ASSERT_EQ(scores.size(), 1U);
  EXPECT_EQ(scores[0].hiscore, 9000);
  EXPECT_EQ(scores[0].dayofweek, kWednesday);
  ASSERT_TRUE(scores[0].party);
  EXPECT_FALSE(scores[0].party->charaList.empty());
}

}  // namespace
}  // namespace sandbox
