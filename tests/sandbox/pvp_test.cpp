#include "sandbox/rules/pvp.h"

#include "net/protocol/pvp.h"
#include "sandbox/rules/holdings.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr int kSeason = 1;
constexpr int kCoin = 30103;
constexpr std::int64_t kHour = 3'600'000;

TEST(PvpRulesTest, ChallengesRefillOneAPeriodAndKeepTheBegunOne) {
  const struct {
    Challenges stored;
    std::int64_t now;
    Challenges expected;
  } cases[] = {
      {{2, 0}, kHour / 2, {2, 0}},
      {{2, 0}, kHour + 10, {3, kHour}},
      {{2, 0}, 2 * kHour + 5, {4, 2 * kHour}},
      // Full: the stock waits at the most, from now on.
      {{2, 0}, 10 * kHour, {5, 10 * kHour}},
      // Above the most, through items: it stays.
      {{7, 0}, 10 * kHour, {7, 0}},
  };
  for (const auto& [stored, now, expected] : cases) {
    const Challenges got = ChallengesAt(stored, now, kHour, 5);
    EXPECT_EQ(got.count, expected.count) << stored.count << " at " << now;
    EXPECT_EQ(got.at, expected.at) << stored.count << " at " << now;
  }
}

TEST(PvpRulesTest, CoinsArePaidForEachChallengeAsTheResultExplainsThem) {
  const MstPvpData pvp{.winAcquireCoin = 100, .loseAcquireCoin = 5, .addCoinNum = 50};
  // A win in x3 against a champion, with a campaign of 20 and photos of 10 a challenge: (100 + 50) * 3 + 60 + 30.
  EXPECT_EQ(PvpCoins(pvp, true, true, 3, 20, 10), 540);
  EXPECT_EQ(PvpCoins(pvp, true, false, 1, 0, 0), 100);
  EXPECT_EQ(PvpCoins(pvp, false, true, 3, 20, 10), 5 * 3 + 60 + 30);
}

TEST(PvpRulesTest, AWinsPointsAreTheBaseAndTheStreakTimesTheTurnAndTheDifficulty) {
  const MstPvpData pvp{.pvpId = 1, .winAcquirePoint = 20};
  const std::vector<MstPvpWinningBonusData> streaks{{1, 2, 4}, {1, 3, 6}, {2, 2, 99}};
  const std::vector<MstPvpTurnBonusData> turns{{1, 1, 140}, {1, 5, 100}};
  const std::vector<MstPvpOppBonusData> opponents{{1, 1, 150}, {1, 3, 50}};
  // No streak tier, the turn tier of 1, a hard opponent: 20 * 1.4 * 1.5.
  EXPECT_EQ(PvpPointsOf(pvp, streaks, turns, opponents, 1, 3, 1), 42);
  // The streak tier of 3 (of this definition only), the turn tier of 5, an easy one: 26 * 1 * 0.5.
  EXPECT_EQ(PvpPointsOf(pvp, streaks, turns, opponents, 4, 7, 3), 13);
  // A difficulty without a row counts once.
  EXPECT_EQ(PvpPointsOf(pvp, streaks, turns, opponents, 2, 5, 2), 24);
}

class PvpTest : public SandboxTest {
 protected:
  PvpTest() {
    options.player = PlayerKind::Veteran;
    Restart();
    Register();
  }

  PvPInfo Season() {
    const PvPResponse answer = Send<PvPDescriptor>({.re_flg = 1});
    for (const PvPInfo& info : answer.pvp_info_list) {
      if (info.season_id == kSeason) return info;
    }
    ADD_FAILURE() << "no season " << kSeason;
    return {};
  }

  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
};

TEST_F(PvpTest, TheSeasonOffersEachDifficultyAndAChampion) {
  const PvPInfo season = Season();
  EXPECT_EQ(season.limit_chal_count, 5);
  EXPECT_EQ(season.set_deck_id, kPvpDeckId);
  int champions = 0;
  std::array<int, 3> byDifficulty{};
  for (const OppUser& opponent : season.opp_user_list) {
    EXPECT_FALSE(opponent.opp_chara_list.empty()) << opponent.user_name;
    if (opponent.difficulty == ToInt(PvpDifficulty::kChampion)) {
      ++champions;
      EXPECT_EQ(opponent.topRank, 1);
    } else {
      ++byDifficulty.at(opponent.difficulty - 1);
    }
  }
  EXPECT_EQ(champions, 1);
  EXPECT_EQ(byDifficulty, (std::array{2, 2, 2}));
}

TEST_F(PvpTest, ARefreshTakesAChallengeAndARecoveryOneStoneForEachMissing) {
  Season();
  const PvPOppUpdateListResponse refreshed =
      Send<PvPOppUpdateListDescriptor>({.type_id = 1, .season_id = kSeason, .pvp_id = 1});
  EXPECT_EQ(refreshed.limit_chal_count, 4);
  EXPECT_EQ(Season().limit_chal_count, 4);
  const int stones = Held(kPvpRecoveryItem);
  const PvPChalRecoveryResponse recovered = Send<PvPChalRecoveryDescriptor>({.type_id = 1, .season_id = kSeason});
  EXPECT_EQ(recovered.limit_chal_count, 5);
  EXPECT_EQ(Held(kPvpRecoveryItem), stones - 1);
  // Full: nothing to recover.
  EXPECT_TRUE(IsRefused<PvPChalRecoveryDescriptor>({.type_id = 1, .season_id = kSeason}));
}

TEST_F(PvpTest, AStartNeedsAnOfferedOpponentACostOfOneOrThreeAndTheChallenges) {
  const PvPInfo season = Season();
  const int opponent = season.opp_user_list.at(1).friend_id;
  const auto start = [&](int friendId, int cost) {
    return IsRefused<PvPStartDescriptor>(
        {.type_id = 1, .season_id = kSeason, .pvp_id = 1, .opp_friend_id = friendId, .pvp_use_stamina = cost});
  };
  EXPECT_TRUE(start(12345, 1));
  EXPECT_TRUE(start(opponent, 2));
  EXPECT_TRUE(start(opponent, 0));
  EXPECT_TRUE(IsRefused<PvPStartDescriptor>(
      {.type_id = 1, .season_id = 99, .pvp_id = 1, .opp_friend_id = opponent, .pvp_use_stamina = 1}));
  EXPECT_FALSE(start(opponent, 3));
  EXPECT_EQ(Season().limit_chal_count, 2);
  EXPECT_TRUE(start(opponent, 3));
  EXPECT_EQ(Season().limit_chal_count, 2);
}

TEST_F(PvpTest, AnEndSettlesItsBattleOnceAndPaysTheCoinsOfItsChallenges) {
  const PvPInfo season = Season();
  const OppUser& opponent = season.opp_user_list.at(1);
  const PvPStartResponse started = Send<PvPStartDescriptor>(
      {.type_id = 1, .season_id = kSeason, .pvp_id = 1, .opp_friend_id = opponent.friend_id, .pvp_use_stamina = 3});
  const int coins = Held(kCoin);
  const PvPEndRequest end{
      .type_id = 1, .season_id = kSeason, .pvp_id = 1, .hash_id = started.hash_id, .turn_num = 3, .battle_result = 1};
  const PvPEndResponse ended = Send<PvPEndDescriptor>(end);
  // The sample season pays 20 a challenge for a win.
  EXPECT_EQ(Held(kCoin), coins + 20 * 3);
  EXPECT_EQ(ended.pvp_result.use_pvp_stamina, 3);
  EXPECT_EQ(ended.pvp_result.winning_num, 1);
  EXPECT_GT(ended.pvp_result.pvp_point, 0);
  // Sent anew, as after a restart, the same end is answered alike and pays nothing more.
  PvPEndRequest again = end;
  const PvPEndResponse repeated = Send<PvPEndDescriptor>(again);
  EXPECT_EQ(repeated.pvp_result.pvp_point, ended.pvp_result.pvp_point);
  EXPECT_EQ(Held(kCoin), coins + 20 * 3);
  // Any other hash is no battle.
  again.hash_id = started.hash_id + 1;
  EXPECT_TRUE(IsRefused<PvPEndDescriptor>(again));
  EXPECT_EQ(Season().pvp_point_now, ended.pvp_result.pvp_point);
}

}  // namespace
}  // namespace sandbox
