/*
 * Checks the rankings at two levels: the rules as plain functions over hand-made scores and
 * accounts, then the server's answers to registered players. The rule tests fix how scores become
 * places, places become points, and points a season's order. The fixture's tests play runs or
 * report a total, then ask for the lists. A request carries the update time that the client holds,
 * and an answer without lines means that nothing is newer, so the tests pass the time of one
 * answer into the next request. The clock moves only where a test advances it by hand.
 */
#include "sandbox/rules/ranking.h"

#include "net/protocol/chara.h"
#include "net/protocol/ranking.h"
#include "net/protocol/training.h"
#include "sandbox/state/calendar.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using ranking::PlacesOf;
using ranking::PointsOfPlace;

// The scores go in from the highest down, and a place is one more than the number of scores
// strictly above. In 100, 90, 90, 80 the last has three above it and so stands 4th, not 3rd.
TEST(RankingRulesTest, EqualScoresShareAPlaceAndTheNextCountsAllAbove) {
  const struct {
    std::vector<std::int64_t> scores;
    std::vector<int> places;
  } cases[] = {
      {{}, {}},
      {{100}, {1}},
      {{100, 90, 90, 80}, {1, 2, 2, 4}},
      {{5, 5, 5}, {1, 1, 1}},
      {{9, 8, 7, 7, 7, 1}, {1, 2, 3, 3, 3, 6}},
  };
  for (const auto& [scores, places] : cases) EXPECT_EQ(PlacesOf(scores), places);
  // From place 1 to 20 the points are 210 less ten times the place: 200 for the 1st, 110 for the
  // 10th, 10 for the 20th. Place 0, which stands for no place, and places from 21 on earn nothing.
  const std::pair<int, std::int64_t> points[] = {{0, 0}, {1, 200}, {2, 190}, {10, 110}, {20, 10}, {21, 0}};
  for (const auto& [place, earned] : points) EXPECT_EQ(PointsOfPlace(place), earned) << place;
}

TEST(RankingRulesTest, PoolRunsRepeatForTheSameDayAndAHigherScoreScoresMore) {
  // The start is a fixed moment, not the present, so the hundred days and the counts below come
  // out the same at each run of the test.
  const std::int64_t day = StartOfDay(1'781'000'000'000);
  int trained = 0;
  std::int64_t weaker = 0;
  std::int64_t stronger = 0;
  for (int n = 0; n < 100; ++n) {
    const std::int64_t dayStart = day + n * kMillisecondsPerDay;
    // Both sides may be empty, for a day without training; the comparison holds for that as well
    // as for equal scores.
    EXPECT_EQ(ranking::PoolRunScore(3, 14'000, 7, dayStart), ranking::PoolRunScore(3, 14'000, 7, dayStart));
    const std::int64_t played = ranking::PoolRunTime(3, dayStart);
    EXPECT_GE(played, dayStart);
    EXPECT_LT(played, dayStart + kMillisecondsPerDay);
    if (const auto score = ranking::PoolRunScore(3, 3'500, 7, dayStart)) {
      ++trained;
      weaker += *score;
      // Both sums grow on the same days only, so they can be compared. The call to value throws if
      // the higher second argument gave no run that day, so this also checks that whether a run
      // takes place does not hang on that argument.
      stronger += ranking::PoolRunScore(3, 21'000, 7, dayStart).value();
    }
  }
  // Most days, not all.
  EXPECT_GT(trained, 50);
  EXPECT_LT(trained, 90);
  EXPECT_GT(stronger, weaker);
}

// The season's runs below hold pointers to these accounts, so a test must keep each one in a
// variable that outlives the ranking, never pass a temporary.
Account Player(int friendId, const char* name) {
  Account account;
  account.holdings.player.friend_id = friendId;
  account.holdings.player.player_name = name;
  account.holdings.player.player_rank = 30;
  return account;
}

TEST(RankingRulesTest, TheSeasonRanksByPlacePointsThenByTheTotalAndIsFinalADayAfterItsEnd) {
  const Account a = Player(1, "甲");
  const Account b = Player(2, "乙");
  const Account c = Player(3, "丙");
  const Account me = Player(4, "我");
  const auto run = [](int weekday, std::int64_t score, std::int64_t time) {
    return Protocol::TrainingScore{.season_id = 5, .dayofweek = weekday, .hiscore = score, .playtime = time};
  };
  // Monday: a 1st (200), b and me share 2nd (190 each). Tuesday: me 1st (200), c 2nd (190).
  const std::vector<ranking::SeasonRuns> runs{
      {&a, {run(1, 900, 10)}},
      {&b, {run(1, 500, 20)}},
      {&c, {run(2, 300, 30)}},
      {&me, {run(1, 500, 40), run(2, 700, 50)}},
  };
  // The runs' times, 10 to 50, all lie before this end, and five milliseconds after it the ranking
  // is still being counted.
  const std::int64_t end = 1000;
  const ranking::SeasonRanking open = ranking::RankSeason(runs, me, end, end + 5);
  ASSERT_EQ(open.lines.size(), 4U);
  const auto line = [&](int i) {
    return std::tuple(open.lines[i].user_name, open.lines[i].rank, open.lines[i].rankingpoint,
                      open.lines[i].total_score);
  };
  // Points and scores both add up over the weekdays: 190 for Monday's 2nd place and 200 for
  // Tuesday's 1st give 390, and 500 + 700 give 1200.
  EXPECT_EQ(line(0), std::tuple("我", 1, 390, 1200));
  EXPECT_EQ(line(1), std::tuple("甲", 2, 200, 900));
  // Equal points: the higher total stands first.
  EXPECT_EQ(line(2), std::tuple("乙", 3, 190, 500));
  // Unlike a weekday's equal scores, equal points do not share a rank when the totals differ: 190
  // points with 300 stand 4th, below 190 with 500.
  EXPECT_EQ(line(3), std::tuple("丙", 4, 190, 300));
  EXPECT_EQ(open.myRank, 1);
  EXPECT_FALSE(open.final);
  // While the season is counted, the list's time is that of the latest run in it, here 50.
  EXPECT_EQ(open.time, 50);

  // The limit itself belongs to the final side: at exactly the end plus the tally time the list is
  // final.
  const ranking::SeasonRanking tallied = ranking::RankSeason(runs, me, end, end + ranking::kTallyMilliseconds);
  EXPECT_TRUE(tallied.final);
  // The tally is news to a client that held the counting list.
  EXPECT_EQ(tallied.time, end + ranking::kTallyMilliseconds);

  // An account without runs in the season gets rank 0, which means not placed.
  const Account stranger = Player(9, "路人");
  EXPECT_EQ(ranking::RankSeason(runs, stranger, end, end).myRank, 0);
}

// Play sends this weekday whatever day the clock stands at.
constexpr int kWednesday = 3;

class RankingTest : public SandboxTest {
 protected:
  // The account must exist before the request that asks for the season; the tests then use the
  // number the server gave instead of a fixed one.
  RankingTest() {
    Register();
    season = Send<TrainingInfoDescriptor>().season_id;
  }

  // With held at 0 the client claims to hold nothing and gets the whole list. The weekday of -1
  // picks no single day, so callers tell the lines apart by the dayofweek in each.
  TrainingRankingResponse Weekdays(std::int64_t held = 0) {
    return Send<TrainingRankingDescriptor>({.season_id = season, .dayofweek = -1, .last_update_time = held});
  }
  TrainingPointRankingResponse Points(int seasonId, std::int64_t held = 0) {
    return Send<TrainingPointRankingDescriptor>({.season_id = seasonId, .last_update_time = held});
  }
  // The end must carry the hash that the start returned, since it names the run being settled.
  void Play(std::int64_t score) {
    const std::int64_t hash =
        Send<TrainingStartDescriptor>({.season_id = season, .dayofweek = kWednesday, .quest_id = 50101, .deck_id = 203})
            .hash_id;
    Send<TrainingEndDescriptor>({.season_id = season, .dayofweek = kWednesday, .hash_id = hash, .score = score});
  }

  int season = 0;
};

TEST_F(RankingTest, TheWeekdayRankingsHoldThePoolAndThePlayerAndChangeOnlyWithTheirContent) {
  const TrainingRankingResponse first = Weekdays();
  ASSERT_FALSE(first.training_ranking.empty());
  EXPECT_GT(first.last_update_time, 0);
  // Each weekday in ranking order, places from 1, never beyond the twentieth.
  std::map<int, std::vector<const TrainingRanking*>> days;
  // The map points into the lines of the first answer, which therefore has to stay alive and
  // unchanged while the map is used.
  for (const TrainingRanking& line : first.training_ranking) days[line.trainingscore.dayofweek].push_back(&line);
  for (const auto& [weekday, lines] : days) {
    EXPECT_EQ(lines.front()->rank, 1) << weekday;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      EXPECT_GE(lines[i - 1]->trainingscore.hiscore, lines[i]->trainingscore.hiscore) << weekday;
      EXPECT_LE(lines[i]->rank, ranking::kWeekdayPlaces);
    }
    EXPECT_FALSE(lines.front()->user_name.empty());
    ASSERT_TRUE(lines.front()->trainingscore.party);
    EXPECT_FALSE(lines.front()->trainingscore.party->charaList.empty());
    EXPECT_LE(lines.front()->trainingscore.playtime, first.last_update_time);
  }

  // Told its own time, the server sends no lines; the same time again.
  const TrainingRankingResponse same = Weekdays(first.last_update_time);
  EXPECT_TRUE(same.training_ranking.empty());
  EXPECT_EQ(same.last_update_time, first.last_update_time);

  // The player's best run comes first on its weekday, and the ranking's time is that run's.
  clock.Advance(TimeSpan::FromMinutes(5));
  // The five minutes come before the run so that its time is later than the one held; without them
  // the two could be equal and the check for a later time would fail.
  Play(999'999);
  const TrainingRankingResponse after = Weekdays(first.last_update_time);
  EXPECT_GT(after.last_update_time, first.last_update_time);
  const TrainingRanking* top = nullptr;
  for (const TrainingRanking& line : after.training_ranking) {
    if (line.trainingscore.dayofweek == kWednesday && line.rank == 1) top = &line;
  }
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->friend_id, Stored().holdings.player.friend_id);
  EXPECT_EQ(top->trainingscore.hiscore, 999'999);
  EXPECT_EQ(after.last_update_time, top->trainingscore.playtime);

  // A day later the pool has trained again: new content, and a later time.
  clock.Advance(TimeSpan::FromDays(1));
  const TrainingRankingResponse tomorrow = Weekdays(after.last_update_time);
  EXPECT_GT(tomorrow.last_update_time, after.last_update_time);
  EXPECT_FALSE(tomorrow.training_ranking.empty());
}

TEST_F(RankingTest, TheSeasonRankingPlacesThePlayerOnceTheyHaveARun) {
  const TrainingPointRankingResponse before = Points(season);
  EXPECT_EQ(before.myrank, 0);
  EXPECT_EQ(before.confirm_flag, 0);
  ASSERT_FALSE(before.training_point_ranking.empty());
  EXPECT_EQ(before.training_point_ranking.front().rank, 1);

  clock.Advance(TimeSpan::FromMinutes(5));
  Play(999'999);
  const TrainingPointRankingResponse after = Points(season, before.last_update_time);
  EXPECT_GT(after.last_update_time, before.last_update_time);
  // The exact rank is left open: a single first place brings 200 points, and others may gather
  // more over several weekdays.
  ASSERT_GT(after.myrank, 0);
  const auto mine = std::ranges::find(after.training_point_ranking, Stored().holdings.player.player_name,
                                      &TrainingPointRankingData::user_name);
  ASSERT_NE(mine, after.training_point_ranking.end());
  EXPECT_EQ(mine->rank, after.myrank);
  // One weekday's first place, and the run's score as the total.
  EXPECT_EQ(mine->rankingpoint, ranking::PointsOfPlace(1));
  EXPECT_EQ(mine->total_score, 999'999);
  EXPECT_TRUE(Points(season, after.last_update_time).training_point_ranking.empty());
  EXPECT_TRUE(IsRefused<TrainingPointRankingDescriptor>({.season_id = 999}));
  EXPECT_TRUE(IsRefused<TrainingRankingDescriptor>({.season_id = 999, .dayofweek = -1}));
}

TEST_F(RankingTest, AnotherPlayerOfTheSandboxStandsInTheRankingsWithTheirOwnName) {
  // Requests are sent as the account in me, which Register replaces. The first is kept here and
  // put back below, so everything in between is done by the second player and the rankings are
  // then read by the first.
  const RegistAccountResponse first = me;
  Register();
  Send<TrainingInfoDescriptor>();
  // The name carries markup so that a ranking which escaped or stripped it would show: the three
  // lists below must give it back character for character.
  Apply([](Call& call) { call.GetHoldings().player.player_name = "<b>路人</b>"; });
  clock.Advance(TimeSpan::FromMinutes(5));
  Play(888'888);
  Send<UpdateTotalPelkaStatusDescriptor>({.pelkastatus = 77'777'777});
  me = first;

  const TrainingRanking* wednesday = nullptr;
  const TrainingRankingResponse weekdays = Weekdays();
  for (const TrainingRanking& line : weekdays.training_ranking) {
    if (line.trainingscore.dayofweek == kWednesday && line.rank == 1) wednesday = &line;
  }
  ASSERT_NE(wednesday, nullptr);
  EXPECT_EQ(wednesday->user_name, "<b>路人</b>");
  EXPECT_EQ(wednesday->trainingscore.hiscore, 888'888);
  // This local hides the fixture's member of the same name, hence the explicit this in the call.
  const TrainingPointRankingResponse season = Points(this->season);
  EXPECT_EQ(season.myrank, 0);
  EXPECT_TRUE(std::ranges::any_of(season.training_point_ranking,
                                  [](const auto& line) { return line.user_name == "<b>路人</b>"; }));
  const PelkastatusRankingResponse totals = Send<PelkastatusRankingDescriptor>();
  ASSERT_FALSE(totals.pelkastatus_ranking.empty());
  EXPECT_EQ(totals.pelkastatus_ranking.front().user_name, "<b>路人</b>");
  EXPECT_EQ(totals.myrank, 0);
}

TEST_F(RankingTest, ThePelkaStatusRankingTakesTheReportedTotalAndItsTimeChangesWithIt) {
  const PelkastatusRankingResponse pool = Send<PelkastatusRankingDescriptor>();
  ASSERT_FALSE(pool.pelkastatus_ranking.empty());
  EXPECT_EQ(pool.myrank, 0);
  EXPECT_GT(pool.last_update_time, 0);
  for (std::size_t i = 1; i < pool.pelkastatus_ranking.size(); ++i) {
    EXPECT_GE(pool.pelkastatus_ranking[i - 1].pelkastatus, pool.pelkastatus_ranking[i].pelkastatus);
  }
  clock.Advance(TimeSpan::FromMinutes(5));
  // Time passing alone is no news: five minutes later the held time still counts as current and no
  // lines come.
  EXPECT_TRUE(
      Send<PelkastatusRankingDescriptor>({.last_update_time = pool.last_update_time}).pelkastatus_ranking.empty());

  Send<UpdateTotalPelkaStatusDescriptor>({.pelkastatus = 99'999'999});
  const PelkastatusRankingResponse mine =
      Send<PelkastatusRankingDescriptor>({.last_update_time = pool.last_update_time});
  EXPECT_EQ(mine.myrank, 1);
  EXPECT_GT(mine.last_update_time, pool.last_update_time);
  ASSERT_FALSE(mine.pelkastatus_ranking.empty());
  EXPECT_EQ(mine.pelkastatus_ranking.front().pelkastatus, 99'999'999);
  // The player's line is added to the pool's and pushes none of them out.
  EXPECT_EQ(mine.pelkastatus_ranking.size(), pool.pelkastatus_ranking.size() + 1);
}

}  // namespace
}  // namespace sandbox
