#include "sandbox/rules/coop.h"

#include "net/protocol/event.h"
#include "sandbox/rules/holdings.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr std::int64_t kHour = 3'600'000;
// 20 June 2026 at midnight on the game's wall clock.
constexpr std::int64_t kEventStart = 1'781'884'800'000;

TEST(CoopRulesTest, ThePoolRaisesEachMapAtItsOwnPaceAsTheLevelRuns) {
  EXPECT_EQ(coop::PoolPoints(0, 0, 0), 0);
  EXPECT_EQ(coop::PoolPoints(0, 0, -kHour), 0);
  EXPECT_EQ(coop::PoolPoints(0, 0, kHour), 64);
  EXPECT_EQ(coop::PoolPoints(0, 0, 2 * kHour), 128);
  EXPECT_EQ(coop::PoolPoints(4, 0, kHour), 27);
  EXPECT_EQ(coop::PoolPoints(6, 0, kHour), 0);
  EXPECT_EQ(coop::PoolHardClears(kHour / 2), 2);
}

TEST(CoopRulesTest, ResetsAndRankingsComeAtTheirHoursOfTheWallClock) {
  EXPECT_EQ(coop::NextReset(kEventStart, kEventStart + 24 * kHour, "04:00:00"), kEventStart + 4 * kHour);
  EXPECT_EQ(coop::NextReset(kEventStart + 4 * kHour, kEventStart + 48 * kHour, "04:00:00"), kEventStart + 28 * kHour);
  EXPECT_EQ(coop::NextReset(kEventStart, kEventStart + 3 * kHour, "04:00:00"), std::nullopt);
  EXPECT_EQ(coop::NextReset(kEventStart, kEventStart + 24 * kHour, "later"), std::nullopt);
  EXPECT_EQ(coop::RankingTimes(kEventStart, kEventStart + 12 * kHour),
            (std::vector<std::int64_t>{kEventStart + 6 * kHour, kEventStart + 12 * kHour}));
  EXPECT_EQ(coop::RankingTimes(kEventStart + 6 * kHour, kEventStart + 12 * kHour - 1), std::vector<std::int64_t>{});
}

TEST(CoopRulesTest, AHardQuestsEndIsToldByItsClearsAndThePlayersOwn) {
  EXPECT_EQ(coop::HardQuestEndType(19, 20, true), 1);
  EXPECT_EQ(coop::HardQuestEndType(20, 20, false), 2);
  EXPECT_EQ(coop::HardQuestEndType(24, 20, true), 3);
}

// The sample kite festival: six colour hills 500401 to 500406 and the rainbow hill 500407, from 20 June.
class CoopEndpointTest : public SandboxTest {
 protected:
  static constexpr int kEvent = 4;
  static constexpr int kRed = 500401;
  static constexpr int kLime = 500405;
  static constexpr int kBonus = 500407;
  static constexpr int kRedQuest = 50040101;

  CoopEndpointTest() { Register(); }

  // Noon of the event's first day.
  void ToFirstNoon() { clock.Advance(TimeSpan::FromDays(10)); }
  CoopInfoResponse Info(int mapId = 0) { return Send<CoopInfoDescriptor>({.event_id = kEvent, .map_id = mapId}); }
  static const CoopMapInfo& MapOf(const CoopInfoResponse& info, int mapId) {
    return *FindWhere(info.map_info_list, [mapId](const CoopMapInfo& map) { return map.map_id == mapId; });
  }
  CoopEndRequest Clear(int questId) {
    const auto started = Send<CoopStartDescriptor>({.quest_id = questId, .deck_id = 1, .event_id = kEvent});
    return {.quest_id = questId, .end_type = 1, .eval = 1, .turn_num = 3, .hash_id = started.hash_id};
  }
  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
};

TEST_F(CoopEndpointTest, TheColourHillsAreAnsweredWholeOrOneAtATimeAndTheBonusHillHasNoRecord) {
  EXPECT_TRUE(IsRefused<CoopInfoDescriptor>({.event_id = kEvent}));
  ToFirstNoon();
  const CoopInfoResponse all = Info();
  ASSERT_EQ(all.map_info_list.size(), 6U);
  EXPECT_EQ(all.map_info_list.front().map_id, kRed);
  EXPECT_EQ(all.log_list.size(), 3U);
  EXPECT_EQ(Info(kLime).map_info_list.size(), 1U);
  EXPECT_TRUE(Info(kBonus).map_info_list.empty());
  // The pool has cleared the red hill's first level by noon, and not the lime one's; neither has a player's points.
  EXPECT_GE(MapOf(all, kRed).total_point, 15000);
  EXPECT_LT(MapOf(all, kLime).total_point, 15000);
  // Taken at six and at noon, each with the pool's top players and none of the caller's points.
  const CoopMapInfo& red = MapOf(all, kRed);
  ASSERT_EQ(red.ranking_list.size(), 2U);
  EXPECT_EQ(red.ranking_list.at(0).target_time, kEventStart + 6 * kHour);
  EXPECT_EQ(red.ranking_list.at(1).ranked_user_list.front().rank, 1);
  EXPECT_GE(red.ranking_list.at(1).ranked_user_list.front().point,
            red.ranking_list.at(1).ranked_user_list.back().point);
  EXPECT_EQ(red.ranking_list.at(1).mine_point, 0);
  // The red hill's hard quest is open since six, its clearer one of the pool.
  EXPECT_EQ(red.hard_quest_open_flg, 1);
  EXPECT_EQ(red.hard_quest_start_time, kEventStart + 6 * kHour);
  EXPECT_EQ(red.hard_quest_clear_num, 24);
  EXPECT_TRUE(red.hard_quest_clear_user);
}

TEST_F(CoopEndpointTest, AnEndedHardQuestIsToldOnceAndOnlyWithTheWholeEvent) {
  ToFirstNoon();
  EXPECT_FALSE(Info(kRed).hard_quest_end_info);
  const auto told = Info().hard_quest_end_info;
  ASSERT_TRUE(told);
  EXPECT_EQ(told->map_id, 500402);
  EXPECT_EQ(told->hard_quest_start_time, kEventStart);
  EXPECT_EQ(told->info_type, 2);
  EXPECT_FALSE(Info().hard_quest_end_info);
}

// The green hill's hard quest, cleared by the player in its window, is told as ended with her clear among its own.
TEST_F(CoopEndpointTest, AnEndedHardQuestThatThePlayerClearedIsToldWithHerClear) {
  constexpr int kGreen = 500402;
  constexpr int kGreenHardQuest = 50040251;
  clock.Advance(TimeSpan::FromDays(10) - TimeSpan::FromHours(10));  // Two at night, in the green window.
  Apply([](Call& call) { call.GetHoldings().player.stamina = 30; });
  EXPECT_EQ(MapOf(Info(), kGreen).hard_quest_open_flg, 1);
  Send<CoopEndDescriptor>(Clear(kGreenHardQuest));
  clock.Advance(TimeSpan::FromHours(10));  // Noon: the window ended at six.
  const auto told = Info().hard_quest_end_info;
  ASSERT_TRUE(told);
  EXPECT_EQ(told->map_id, kGreen);
  // The pool's twenty and hers: past the condition, with her.
  EXPECT_EQ(told->info_type, 3);
}

TEST_F(CoopEndpointTest, ABattlesPointsCountOnceAndEachRewardReachedIsGrantedOnce) {
  ToFirstNoon();
  const std::int64_t before = MapOf(Info(), kRed).total_point;
  const int coins = Held(90004);
  const int stones = Held(30001);
  const CoopEndRequest end = Clear(kRedQuest);
  const Message sent = Compose<CoopEndDescriptor>(end);
  const auto first = Deliver<CoopEndResponse>(sent);
  ASSERT_FALSE(first.IsError());
  EXPECT_EQ(ToJson(Deliver<CoopEndResponse>(sent)), ToJson(first));
  Send<CoopEndDescriptor>(end);
  const CoopInfoResponse after = Info();
  // The pool's points of the same moment, and the clear's 500 once.
  EXPECT_EQ(MapOf(after, kRed).total_point - before, 500);
  // The red hill is past all three of its first level's conditions: 20 + 50 coins and 30 stones, once.
  EXPECT_EQ(Held(90004) - coins, 70);
  EXPECT_EQ(Held(30001) - stones, 30);
  const CoopEndRequest again = Clear(kRedQuest);
  Send<CoopEndDescriptor>(again);
  EXPECT_EQ(Held(90004) - coins, 70);
}

TEST_F(CoopEndpointTest, TwoPlayersPointsAreRankedTogetherAndEachSeesItsOwn) {
  ToFirstNoon();
  const RegistAccountResponse first = me;
  Send<CoopEndDescriptor>(Clear(kRedQuest));
  Register();
  Send<CoopEndDescriptor>(Clear(kRedQuest));
  Send<CoopEndDescriptor>(Clear(kRedQuest));
  clock.Advance(TimeSpan::FromHours(6));
  const CoopRanking second = MapOf(Info(kRed), kRed).ranking_list.back();
  EXPECT_EQ(second.mine_point, 1000);
  const auto named = [&second](const std::string& name) {
    return std::ranges::count(second.ranked_user_list, name, &CoopPlayerInfo::user_name);
  };
  me = first;
  const CoopRanking mine = MapOf(Info(kRed), kRed).ranking_list.back();
  EXPECT_EQ(mine.mine_point, 500);
  EXPECT_EQ(mine.ranked_user_list.size(), second.ranked_user_list.size());
  EXPECT_EQ(named(Stored().holdings.player.player_name), 2) << "both players, of one name, are ranked";
}

TEST_F(CoopEndpointTest, AClearedHillGoesUpALevelAtTheResetAndTheBonusHillWaitsForAllSix) {
  ToFirstNoon();
  EXPECT_TRUE(IsRefused<CoopStartDescriptor>({.quest_id = 50040701, .deck_id = 1, .event_id = kEvent}));
  clock.Advance(TimeSpan::FromHours(17));
  const CoopInfoResponse next = Info();
  EXPECT_EQ(MapOf(next, kRed).level, 2);
  EXPECT_EQ(MapOf(next, kLime).level, 1);
  // The new level counts from the reset: an hour of the pool.
  EXPECT_LT(MapOf(next, kRed).total_point, MapOf(next, kLime).total_point);
}

}  // namespace
}  // namespace sandbox
