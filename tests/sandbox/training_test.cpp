/*
 * The rules of the training mode are checked twice: first as plain functions on literal tables and
 * times, then through requests to a sandbox that holds one registered account. The first half
 * covers the day's limit, the reward tiers, the four-week periods and the renewal of content rows
 * for the present period. In the second half a start gives a hash, the end must name that hash to
 * count, and the restart check between them decides whether a run that is given up keeps its play
 * spent. The results depend on the fixture's clock, which begins on a Wednesday inside a period
 * and is moved on by whole days.
 */
#include "sandbox/rules/training.h"

#include "net/protocol/quest.h"
#include "net/protocol/training.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/state/calendar.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

// The cases agree with two comparisons: a play is open while plays do not exceed recoveries, and a
// recovery is open once they do, as long as recoveries are below the ceiling. With 2 plays and 1
// recovery the day is used up, and 1 < 3 lets the player buy another. So the two are never open
// together, and a recovery can't be bought ahead of need.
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
  // The rows are out of order on purpose of the check: the tier must be found by its threshold,
  // not by its place. Season 2's row would win at 999 if the season were ignored, since its
  // minimum of 10 is above 0.
  const std::vector<MstTrainingRewardData> rows{
      {.id = 1, .seasonId = 1, .pvpPointMin = 0},
      {.id = 3, .seasonId = 1, .pvpPointMin = 5000},
      {.id = 2, .seasonId = 1, .pvpPointMin = 1000},
      {.id = 9, .seasonId = 2, .pvpPointMin = 10},
  };
  // A threshold belongs to its own tier, so 1000 gives id 2 and 999 still id 1. A score of -1 is
  // below even the lowest minimum and finds no tier, which the loop reads as id 0.
  const std::pair<std::int64_t, int> cases[] = {{999, 1}, {1000, 2}, {4999, 2}, {5000, 3}, {-1, 0}};
  for (const auto& [score, id] : cases) {
    const MstTrainingRewardData* tier = TrainingRewardTier(rows, 1, score);
    EXPECT_EQ(tier ? tier->id : 0, id) << score;
  }
  // A season that has no rows gives null, however high the score.
  EXPECT_EQ(TrainingRewardTier(rows, 3, 100000), nullptr);
}

// Server times of the game's wall clock (UTC+8).
std::int64_t At(int month, int day, int hour, int minute = 0) {
  // The wall clock's epoch is eight hours after the UTC one, so subtracting it gives UTC
  // milliseconds: At(1, 5, 0) is 4 January, 16:00 UTC.
  const DateTime wall = DateTime::Of(2026, month, day, hour, minute);
  return (wall - DateTime::UnixEpoch().AddHours(8)).ticks / kTicksPerMillisecond;
}

// A period includes its start and excludes its next: 2 February 00:00 is already period 1, the
// minute before it still period 0. Period 5 starts 5 * 28 = 140 days after 5 January, on 25 May.
// Times before the first Monday count into period 0, whose start then moves back to the Monday of
// their own week while its next stays 2 February.
TEST(TrainingRulesTest, SeasonsRunFourWeeksFromMondayTheFifthOfJanuary) {
  const struct {
    std::int64_t now;
    int index;
    std::int64_t start, next;
  } cases[] = {
      {At(1, 5, 0), 0, At(1, 5, 0), At(2, 2, 0)},
      {At(2, 1, 23, 59), 0, At(1, 5, 0), At(2, 2, 0)},
      {At(2, 2, 0), 1, At(2, 2, 0), At(3, 2, 0)},
      {At(6, 10, 12), 5, At(5, 25, 0), At(6, 22, 0)},
      {At(6, 21, 23, 59), 5, At(5, 25, 0), At(6, 22, 0)},
      {At(6, 22, 0), 6, At(6, 22, 0), At(7, 20, 0)},
      // Before the first Monday the first period has begun already, in that week.
      {At(1, 1, 12), 0, At(1, 1, 0) - 3 * kMillisecondsPerDay, At(2, 2, 0)},
  };
  for (const auto& [now, index, start, next] : cases) {
    const TrainingPeriod period = TrainingPeriodAt(now);
    EXPECT_EQ(period.index, index) << now;
    EXPECT_EQ(period.start, start) << now;
    EXPECT_EQ(period.next, next) << now;
  }
}

TEST(TrainingRulesTest, ASeasonWithoutAnEndIsServedAsThePresentPeriodAndTheOneBefore) {
  // An end more than a year past the tested day marks a season as one without an end.
  const std::int64_t forever = At(12, 31, 0) + 400 * kMillisecondsPerDay;
  const std::vector<MstTrainingSeasonData> content{
      {.seasonId = 1, .seasonEndDatetime = forever, .recoveryMax = 3},
      {.seasonId = 40, .seasonStartDatetime = At(5, 30, 0), .seasonEndDatetime = forever},     // Began in the period.
      {.seasonId = 90, .seasonStartDatetime = At(3, 1, 0), .seasonEndDatetime = At(3, 9, 0)},  // Ends by itself.
  };
  // On 10 June the period's index is 5, and a renewed season's id is its content id plus the
  // index: 1 becomes 6 for the present period and 5 for the one before. Each ends one second
  // before the next begins.
  const std::vector<MstTrainingSeasonData> served = RenewTrainingSeasons(content, At(6, 10, 12));
  const auto period = [](const MstTrainingSeasonData& row) {
    return std::tuple(row.seasonId, row.seasonStartDatetime, row.seasonEndDatetime);
  };
  ASSERT_EQ(served.size(), 4U);
  EXPECT_EQ(period(served[0]), std::tuple(5, At(4, 27, 0), At(5, 24, 23, 59) + 59'000));
  EXPECT_EQ(period(served[1]), std::tuple(6, At(5, 25, 0), At(6, 21, 23, 59) + 59'000));
  EXPECT_EQ(served[1].recoveryMax, 3);
  // Season 40 began on 30 May, inside the present period, so it keeps that start and gets no row
  // for an earlier one.
  EXPECT_EQ(period(served[2]), std::tuple(45, At(5, 30, 0), At(6, 21, 23, 59) + 59'000)) << "nothing before it";
  EXPECT_EQ(period(served[3]), period(content[2]));

  // Day and reward rows name a season, so they must follow the renewed ids: a single row for
  // season 1 comes back as three, the last two for seasons 5 and 6.
  const std::vector<MstTrainingDayofweekData> days =
      RenewTrainingDays({{.seasonId = 1, .dayOfWeek = 3, .questOneId = 50101}}, At(6, 10, 12));
  ASSERT_EQ(days.size(), 3U);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(days[i].questOneId, 50101);
  EXPECT_EQ(days[1].seasonId, 5);
  EXPECT_EQ(days[2].seasonId, 6);
  const std::vector<MstTrainingRewardData> rewards =
      RenewTrainingRewards({{.id = 2, .seasonId = 1, .pvpPointMin = 2000}}, At(6, 10, 12));
  ASSERT_EQ(rewards.size(), 3U);
  // The copy made for season 6 can't keep the id 2, or it would share it with the copy for season
  // 5.
  EXPECT_EQ(rewards[2].id, 6002) << "the ids stay apart";
  EXPECT_EQ(rewards[2].pvpPointMin, 2000);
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
  // The account must exist before the first request. The season is taken from the server's answer,
  // because its id moves with the clock.
  TrainingTest() {
    Register();
    season = Info().season_id;
  }

  TrainingInfoResponse Info() { return Send<TrainingInfoDescriptor>(); }
  TrainingStartRequest Start() const {
    return {.season_id = season, .dayofweek = kWednesday, .quest_id = kWednesdayQuest, .deck_id = kWednesdayParty};
  }
  // The caller passes the hash, so that a test can also send one that belongs to no run.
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
  // With no play spent there is nothing to recover, even though the ceiling is not reached.
  EXPECT_TRUE(IsRefused<TrainingLimitRecoveryDescriptor>({.season_id = season, .dayofweek = kWednesday}));

  const std::int64_t hash = Send<TrainingStartDescriptor>(Start()).hash_id;
  // The player has had the run: a resume's check names it.
  Send<QuestReStartCheckDescriptor>({.hash_id = hash});
  // The play is spent by the start, before any end arrives. The check above matters here: without
  // it this start would give up the first run, return its play and be accepted.
  EXPECT_TRUE(IsRefused<TrainingStartDescriptor>(Start()));
  Send<TrainingEndDescriptor>(End(hash, 9000));
  // Without the items a recovery is refused and takes nothing.
  Apply([](Call& call) {
    // Takes whatever the account already holds, so that the refusal below comes from the lack of
    // items.
    if (const int held = CountOf(call.GetHoldings(), kRecoveryItem); held > 0) Charge(call, kRecoveryItem, held);
  });
  EXPECT_TRUE(IsRefused<TrainingLimitRecoveryDescriptor>({.season_id = season, .dayofweek = kWednesday}));
  Apply([](Call& call) { Grant(call, kRecoveryItem, 20); });
  for (int bought = 1; bought <= 3; ++bought) {
    EXPECT_EQ(Send<TrainingLimitRecoveryDescriptor>({.season_id = season, .dayofweek = kWednesday}).today_recovery_num,
              bought);
    // The recovery just bought is still unplayed, so another is refused until the next start uses
    // it.
    EXPECT_TRUE(IsRefused<TrainingLimitRecoveryDescriptor>({.season_id = season, .dayofweek = kWednesday}));
    Send<TrainingEndDescriptor>(End(Send<TrainingStartDescriptor>(Start()).hash_id, 100));
  }
  // Each recovery costs 5, which leaves 5 of the 20. The refusal that follows is therefore due to
  // the ceiling of 3 and not to missing items.
  EXPECT_EQ(Held(kRecoveryItem), 20 - 3 * 5);
  EXPECT_TRUE(IsRefused<TrainingLimitRecoveryDescriptor>({.season_id = season, .dayofweek = kWednesday}));
  EXPECT_EQ(Info().today_play_num, 4);

  // The next day starts anew, and keeps the best run of that weekday only.
  clock.Advance(TimeSpan::FromDays(1));
  const TrainingInfoResponse tomorrow = Info();
  EXPECT_EQ(std::pair(tomorrow.today_play_num, tomorrow.today_recovery_num), std::pair(0, 0));
  EXPECT_EQ(tomorrow.hiscore, 0);
  // Seven days in all lead to the next Wednesday, 17 June, still in the same season. The later
  // runs of 100 have not replaced the 9000.
  clock.Advance(TimeSpan::FromDays(6));
  EXPECT_EQ(Info().hiscore, 9000);
}

TEST_F(TrainingTest, AnEndCountsOnceForItsOwnStartAndKeepsTheBestRunWithItsParty) {
  EXPECT_TRUE(IsRefused<TrainingEndDescriptor>(End(0, 100)));
  EXPECT_TRUE(IsRefused<TrainingStartDescriptor>(
      {.season_id = season, .dayofweek = kWednesday, .quest_id = 50102, .deck_id = kWednesdayParty}));
  EXPECT_TRUE(IsRefused<TrainingStartDescriptor>(
      {.season_id = season + 1, .dayofweek = kWednesday, .quest_id = kWednesdayQuest, .deck_id = kWednesdayParty}));
  // Refused starts spend no play.
  EXPECT_EQ(Info().today_play_num, 0);

  const int coins = Held(kCoin);
  const std::int64_t hash = Send<TrainingStartDescriptor>(Start()).hash_id;
  // A wrong hash leaves the run under way, so the right one still counts afterwards.
  EXPECT_TRUE(IsRefused<TrainingEndDescriptor>(End(hash + 1, 9000)));
  const TrainingEndResponse end = Send<TrainingEndDescriptor>(End(hash, 9000));
  EXPECT_NE(end.reward_id, 0);
  const int granted = Held(kCoin) - coins;
  EXPECT_GT(granted, 0);
  // The first end closed the run, so its hash can't earn the reward again.
  EXPECT_TRUE(IsRefused<TrainingEndDescriptor>(End(hash, 9000)));
  EXPECT_EQ(Held(kCoin) - coins, granted);

  const auto scores = Send<TrainingMyScoreDescriptor>({.season_id = season}).training_score;
  ASSERT_EQ(scores.size(), 1U);
  EXPECT_EQ(scores[0].hiscore, 9000);
  EXPECT_EQ(scores[0].dayofweek, kWednesday);
  ASSERT_TRUE(scores[0].party);
  EXPECT_FALSE(scores[0].party->charaList.empty());
}

// The title's check of a stored battle knows the run under way: its own hash may resume it, whose end then counts;
// any other stored battle is told apart; given up, the run ends with nothing kept and its play spent.
TEST_F(TrainingTest, TheRestartCheckKnowsTheRunUnderWayWhichMayBeResumedOrGivenUp) {
  // The pair is whether a run is under way and whether the given hash fails to match it. A hash of
  // 0 is an error only while there is a run.
  const auto check = [&](std::int64_t hash) {
    const QuestReStartCheckResponse answer = Send<QuestReStartCheckDescriptor>({.hash_id = hash});
    return std::pair(answer.questing != 0, answer.error_type != 0);
  };
  EXPECT_EQ(check(0), std::pair(false, false));
  EXPECT_TRUE(IsRefused<QuestReStartDescriptor>({.restart_type = 1}));

  const std::int64_t hash = Send<TrainingStartDescriptor>(Start()).hash_id;
  EXPECT_EQ(check(hash), std::pair(true, false));
  EXPECT_EQ(check(hash + 1), std::pair(true, true));
  EXPECT_EQ(check(0), std::pair(true, true));
  // Type 1 resumes the run and type 0 gives it up.
  Send<QuestReStartDescriptor>({.restart_type = 1});
  const int coins = Held(kCoin);
  EXPECT_NE(Send<TrainingEndDescriptor>(End(hash, 9000)).reward_id, 0);
  EXPECT_GT(Held(kCoin), coins);
  EXPECT_EQ(check(hash), std::pair(false, false));

  // The day's free play is spent, so a second run needs one recovery, which costs exactly these 5
  // items.
  Apply([](Call& call) { Grant(call, kRecoveryItem, 5); });
  Send<TrainingLimitRecoveryDescriptor>({.season_id = season, .dayofweek = kWednesday});
  const std::int64_t second = Send<TrainingStartDescriptor>(Start()).hash_id;
  EXPECT_EQ(check(second), std::pair(true, false));
  Send<QuestReStartDescriptor>({.restart_type = 0});
  EXPECT_EQ(check(second), std::pair(false, false));
  // The score is above the best run, so an end wrongly accepted would show in the hiscore below.
  EXPECT_TRUE(IsRefused<TrainingEndDescriptor>(End(second, 20000)));
  EXPECT_EQ(Info().hiscore, 9000);
  EXPECT_EQ(Info().today_play_num, 2);
}

// A run whose start's answer was lost, so that no resume's check ever named it, gives its play back as it is given up,
// at the title or by the next start; the run that the player had keeps it spent.
TEST_F(TrainingTest, ARunThatWasNeverBegunGivesItsPlayBackAsItIsGivenUp) {
  Send<TrainingStartDescriptor>(Start());
  // This start gives up the unnamed run before it and takes its play back, so the count is 1 and
  // not 2.
  const std::int64_t played = Send<TrainingStartDescriptor>(Start()).hash_id;
  EXPECT_EQ(Info().today_play_num, 1);
  // A check with hash 0 names no run, so the one under way still counts as never begun.
  Send<QuestReStartCheckDescriptor>({.hash_id = 0});
  Send<QuestReStartDescriptor>({.restart_type = 0});
  EXPECT_EQ(Info().today_play_num, 0);
  EXPECT_TRUE(IsRefused<TrainingEndDescriptor>(End(played, 9000)));

  const std::int64_t had = Send<TrainingStartDescriptor>(Start()).hash_id;
  Send<QuestReStartCheckDescriptor>({.hash_id = had});
  Send<QuestReStartDescriptor>({.restart_type = 0});
  // The check named this run's hash, so giving it up returns nothing and the day stays used up.
  EXPECT_EQ(Info().today_play_num, 1);
  EXPECT_TRUE(IsRefused<TrainingStartDescriptor>(Start()));
}

TEST_F(TrainingTest, ANewPeriodOpensTheNextSeasonAndKeepsTheRunsOfTheEndedOne) {
  const std::int64_t hash = Send<TrainingStartDescriptor>(Start()).hash_id;
  Send<TrainingEndDescriptor>(End(hash, 7000));
  // From Wednesday 10 June to Monday 22 June, the first day of the next four weeks.
  clock.Advance(TimeSpan::FromDays(12));
  const TrainingInfoResponse info = Info();
  EXPECT_EQ(info.season_id, season + 1);
  EXPECT_EQ(info.hiscore, 0);
  EXPECT_TRUE(IsRefused<TrainingStartDescriptor>(
      {.season_id = season, .dayofweek = 1, .quest_id = kWednesdayQuest, .deck_id = 201}));
  // The ended season's scores can still be asked for by its id, though the info now shows the new
  // season with no best run.
  const auto ended = Send<TrainingMyScoreDescriptor>({.season_id = season}).training_score;
  ASSERT_EQ(ended.size(), 1U);
  EXPECT_EQ(ended[0].hiscore, 7000);
  EXPECT_TRUE(Send<TrainingMyScoreDescriptor>({.season_id = season + 1}).training_score.empty());
}

}  // namespace
}  // namespace sandbox
