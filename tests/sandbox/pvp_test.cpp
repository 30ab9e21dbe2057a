#include "sandbox/rules/pvp.h"

#include <future>
#include <map>
#include <thread>

#include "net/protocol/pvp.h"
#include "net/protocol/quest.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/state/calendar.h"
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

TEST(PvpRulesTest, ANewSeasonStartsRanksLowerWithAShareOfThePointsAboveTheHeldRanksFloor) {
  // Floors 0, 100, 400, 900, 1600, as the sample's.
  std::vector<MstPvpRankData> ranks;
  for (int id = 1; id <= 5; ++id) {
    ranks.push_back({.pvpId = 1,
                     .pvpRankId = id,
                     .pvpPointMin = 100 * (id - 1) * (id - 1),
                     .pvpPointMax = id == 5 ? 99999999 : 100 * id * id - 1});
  }
  const struct {
    int points, resetNum, resetRatio, expected;
  } cases[] = {
      // The first rank stays the first: half of 90.
      {90, 2, 50, 45},
      // 果實 (900) with 1000: two ranks down to 綠葉's floor 100, and half of the 100 above 900.
      {1000, 2, 50, 150},
      // 大樹 with 2000: 花朵's floor 400 and half of 400, 600.
      {2000, 2, 50, 600},
      // Never past the rank reached: 花朵 ends at 899.
      {3000, 2, 90, 899},
      // No ranks down, nothing carried above the floor.
      {1000, 0, 0, 900},
      {0, 2, 50, 0},
  };
  for (const auto& [points, resetNum, resetRatio, expected] : cases) {
    EXPECT_EQ(ResetPointsOf(ranks, points, resetNum, resetRatio), expected) << points << " " << resetNum;
  }
  EXPECT_EQ(ResetPointsOf({}, 500, 2, 50), 0);
}

TEST(PvpRulesTest, ADaysDefenceReachesTheTierOfTheMostWinsWithin) {
  const std::vector<MstPvpDefenseData> tiers{{.pvpId = 1, .pvpDefenseId = 1, .winNum = 1},
                                             {.pvpId = 1, .pvpDefenseId = 3, .winNum = 9},
                                             {.pvpId = 1, .pvpDefenseId = 2, .winNum = 4}};
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3}, {40, 3}};
  for (const auto& [wins, tier] : cases) {
    const MstPvpDefenseData* got = DefenceTierOf(tiers, wins);
    EXPECT_EQ(got ? got->pvpDefenseId : 0, tier) << wins;
  }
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

  // The season as the lobby sees it on entering it, which settles it.
  PvPInfo Settled(int seasonId) {
    const PvPResponse answer = Send<PvPDescriptor>({.re_flg = 0, .defense_season_id = seasonId});
    for (const PvPInfo& info : answer.pvp_info_list) {
      if (info.season_id == seasonId) return info;
    }
    ADD_FAILURE() << "no season " << seasonId;
    return {};
  }

  // The player stands in the season with its most points, and another player registers, who sends from then on; gives
  // the first as she stands.
  Account ChampionBeforeAnother() {
    Season();
    const Account first = Stored();
    Apply([&](Call& call) {
      for (PvpSeason& stand : call.GetAccount().pvp.seasons) {
        if (stand.season_id == kSeason) stand.points = 9000;
      }
    });
    Register();
    return first;
  }

  const PvpSeason* StandIn(const Account& account, int seasonId) const {
    return FindWhere(account.pvp.seasons, [&](const PvpSeason& s) { return s.season_id == seasonId; });
  }
};

TEST_F(PvpTest, TheSeasonOffersEachDifficultyAndTheChampions) {
  const PvPInfo season = Season();
  EXPECT_EQ(season.limit_chal_count, 5);
  EXPECT_EQ(season.set_deck_id, kPvpDeckId);
  std::vector<std::pair<int, std::string>> champions;
  std::array<int, 3> byDifficulty{};
  bool photos = false;
  bool boards = false;
  for (const OppUser& opponent : season.opp_user_list) {
    EXPECT_FALSE(opponent.opp_chara_list.empty()) << opponent.user_name;
    for (const Chara& chara : opponent.opp_chara_list) {
      photos = photos || std::ranges::any_of(chara.photo_list, [](const Photo& p) { return p.item_id != 0; });
    }
    boards = boards || !opponent.pelkaboard_panel_list.empty();
    if (opponent.difficulty == ToInt(PvpDifficulty::kChampion)) {
      champions.emplace_back(opponent.topRank, opponent.user_name);
    } else {
      ++byDifficulty.at(opponent.difficulty - 1);
    }
  }
  // The two of the season's most points (2,950 and 2,800), in their order.
  EXPECT_EQ(champions, (std::vector<std::pair<int, std::string>>{{1, "晚霞"}, {2, "雲雀"}}));
  EXPECT_EQ(byDifficulty, (std::array{2, 2, 2}));
  EXPECT_TRUE(photos) << "parties fight with their photos";
  EXPECT_TRUE(boards) << "and their boards";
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
  // The player has had that battle: a resume's check names it.
  Send<QuestReStartCheckDescriptor>({.hash_id = StandIn(Stored(), kSeason)->running_battle});
  EXPECT_TRUE(start(opponent, 3));
  EXPECT_EQ(Season().limit_chal_count, 2);
}

// A battle whose start's answer was lost, so that no resume's check ever named it, gives its challenges back as it is
// given up, at the title or by the next start; the battle that the player had keeps them spent.
TEST_F(PvpTest, ABattleThatWasNeverBegunGivesItsChallengesBackAsItIsGivenUp) {
  const int opponent = Season().opp_user_list.at(1).friend_id;
  const auto start = [&](int cost) {
    return Send<PvPStartDescriptor>(
               {.type_id = 1, .season_id = kSeason, .pvp_id = 1, .opp_friend_id = opponent, .pvp_use_stamina = cost})
        .hash_id;
  };
  start(3);
  const std::int64_t played = start(3);
  EXPECT_EQ(Season().limit_chal_count, 2);
  Send<QuestReStartCheckDescriptor>({.hash_id = 0});
  Send<QuestReStartDescriptor>({.restart_type = 0});
  EXPECT_EQ(Season().limit_chal_count, 5);
  EXPECT_TRUE(IsRefused<PvPEndDescriptor>(
      {.type_id = 1, .season_id = kSeason, .pvp_id = 1, .hash_id = played, .battle_result = 2}));

  const std::int64_t had = start(1);
  Send<QuestReStartCheckDescriptor>({.hash_id = had});
  Send<QuestReStartDescriptor>({.restart_type = 0});
  EXPECT_EQ(Season().limit_chal_count, 4);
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

// A battle begun in a season is one that the title's check of a stored battle may resume, and whose end then pays;
// given up, it ends unpaid with its challenge taken.
TEST_F(PvpTest, TheRestartCheckKnowsTheBattleUnderWayWhichMayBeResumedOrGivenUp) {
  const int opponent = Season().opp_user_list.at(1).friend_id;
  const auto start = [&] {
    return Send<PvPStartDescriptor>(
               {.type_id = 1, .season_id = kSeason, .pvp_id = 1, .opp_friend_id = opponent, .pvp_use_stamina = 1})
        .hash_id;
  };
  const auto questing = [&](std::int64_t hash) {
    const QuestReStartCheckResponse answer = Send<QuestReStartCheckDescriptor>({.hash_id = hash});
    return answer.questing != 0 && answer.error_type == 0;
  };
  const std::int64_t hash = start();
  EXPECT_TRUE(questing(hash));
  EXPECT_FALSE(questing(hash + 1));
  Send<QuestReStartDescriptor>({.restart_type = 1});
  const int coins = Held(kCoin);
  Send<PvPEndDescriptor>({.type_id = 1, .season_id = kSeason, .pvp_id = 1, .hash_id = hash, .battle_result = 2});
  EXPECT_GT(Held(kCoin), coins);
  EXPECT_FALSE(questing(hash));

  const std::int64_t given = start();
  EXPECT_TRUE(questing(given));
  Send<QuestReStartDescriptor>({.restart_type = 0});
  EXPECT_FALSE(questing(given));
  EXPECT_TRUE(IsRefused<PvPEndDescriptor>(
      {.type_id = 1, .season_id = kSeason, .pvp_id = 1, .hash_id = given, .battle_result = 2}));
  EXPECT_EQ(Season().limit_chal_count, 3);
}

TEST_F(PvpTest, ANewWeeksSeasonCarriesThePointsAndTellsOfTheResetOnce) {
  // The veteran stands at 90 points in the first week's season.
  EXPECT_EQ(Settled(kSeason).pvp_point_now, 90);
  clock.Advance(TimeSpan::FromDays(7));
  const PvPInfo first = Settled(kSeason + 1);
  EXPECT_EQ(first.before_season_id, kSeason);
  EXPECT_EQ(first.pvp_rank_before, 1);
  EXPECT_EQ(first.pvp_point_before, 90);
  // Two ranks down from the first is the first: half of the 90.
  EXPECT_EQ(first.pvp_point_now, 45);
  // Told once; a reading answer tells nothing either.
  EXPECT_EQ(Settled(kSeason + 1).before_season_id, 0);
  EXPECT_EQ(Send<PvPDescriptor>({.re_flg = 1}).pvp_info_list.at(0).before_season_id, 0);
  EXPECT_EQ(Settled(kSeason + 1).pvp_point_now, 45);
}

TEST_F(PvpTest, TheDefencesOfTheDaysPassedAreToldOnceWithTheirTiersRewards) {
  Settled(kSeason);
  const int coins = Held(kCoin);
  clock.Advance(TimeSpan::FromDays(3));
  const PvPInfo settled = Settled(kSeason);
  // Three whole days passed: each day's battles lie within it, and the wins of each day reach a tier or none.
  std::map<std::int64_t, int> winsByDay;
  for (const PvPDefenseResult& battle : settled.pvp_defense_result) {
    const std::int64_t day = StartOfDay(battle.battle_datetime);
    EXPECT_LT(battle.battle_datetime, StartOfDay(server->Now()));
    EXPECT_GE(battle.battle_datetime, StartOfDay(server->Now()) - 3 * 24 * kHour);
    winsByDay[day] += battle.decision == 1 ? 1 : 0;
  }
  ASSERT_FALSE(settled.pvp_defense_result.empty()) << "the seed gives a few attacks";
  // The sample's tiers: 1, 4 and 9 wins, 10 medals a win of the tier.
  int expected = 0;
  for (const auto& [day, wins] : winsByDay) {
    for (const int tier : {9, 4, 1}) {
      if (wins >= tier) {
        expected += 10 * tier;
        break;
      }
    }
  }
  EXPECT_EQ(Held(kCoin), coins + expected);
  // Settled: nothing more, nothing paid twice.
  EXPECT_TRUE(Settled(kSeason).pvp_defense_result.empty());
  EXPECT_EQ(Held(kCoin), coins + expected);
}

// The pool's players never come to hear of their defences: the battle leaves nothing on their side.
TEST_F(PvpTest, ABattleAgainstAPoolPlayersPartyLeavesHerAsShe) {
  const PvPInfo season = Season();
  const OppUser* player = FindWhere(season.opp_user_list, [](const OppUser& o) { return o.npc_flag == 0; });
  ASSERT_NE(player, nullptr);
  const PvPStartResponse started = Send<PvPStartDescriptor>(
      {.type_id = 1, .season_id = kSeason, .pvp_id = 1, .opp_friend_id = player->friend_id, .pvp_use_stamina = 1});
  Send<PvPEndDescriptor>(
      {.type_id = 1, .season_id = kSeason, .pvp_id = 1, .hash_id = started.hash_id, .turn_num = 3, .battle_result = 2});
  const std::optional<Account> defender = server->accounts.FindByFriendId(player->friend_id);
  ASSERT_TRUE(defender.has_value());
  const PvpSeason* stand = StandIn(*defender, kSeason);
  EXPECT_TRUE(stand == nullptr || stand->defences.empty());
  EXPECT_TRUE(server->accounts.NotesFor(defender->identity.account_id).empty());
}

TEST_F(PvpTest, AnotherPlayerOfTheSandboxInTheSeasonIsMetWithHerPartyAndHearsOfTheBattle) {
  // With the season's most points she stands first among the champions.
  const Account first = ChampionBeforeAnother();
  const PvPInfo season = Season();
  ASSERT_FALSE(season.opp_user_list.empty());
  const OppUser& champion = season.opp_user_list.front();
  EXPECT_EQ(champion.friend_id, first.holdings.player.friend_id);
  EXPECT_EQ(champion.user_name, first.holdings.player.player_name);
  EXPECT_EQ(champion.topRank, 1);
  const Decks& party = *FindWhere(first.party.decks, [](const Decks& d) { return d.deck_id == kPvpDeckId; });
  ASSERT_FALSE(champion.opp_chara_list.empty());
  EXPECT_EQ(champion.opp_chara_list.front().chara_id, party.deck.front().chara_id) << "her PvP party";
  EXPECT_EQ(champion.pelkaboard_panel_list, first.party.board_panels);

  const PvPStartResponse started = Send<PvPStartDescriptor>(
      {.type_id = 1, .season_id = kSeason, .pvp_id = 1, .opp_friend_id = champion.friend_id, .pvp_use_stamina = 1});
  Send<PvPEndDescriptor>(
      {.type_id = 1, .season_id = kSeason, .pvp_id = 1, .hash_id = started.hash_id, .turn_num = 3, .battle_result = 1});
  // Left beside her account, which her next call takes in.
  EXPECT_EQ(server->accounts.NotesFor(first.identity.account_id).size(), 1U);
  Call call(*server);
  const Account defender = *call.OpenOther(first.identity.account_id);
  call.Commit();
  const PvpSeason* stand = StandIn(defender, kSeason);
  ASSERT_NE(stand, nullptr);
  ASSERT_EQ(stand->defences.size(), 1u);
  EXPECT_EQ(stand->defences.front().decision, 2) << "the attacker won: her party lost";
  EXPECT_EQ(stand->defences.front().battle_datetime, server->Now());
  EXPECT_TRUE(server->accounts.NotesFor(first.identity.account_id).empty());
}

// An end against another player's party leaves her defence beside her account: it is answered while a call of hers
// holds the account (and stores it as it opened it), and her next call takes the defence in, once.
TEST_F(PvpTest, AnEndWaitsForNoneOfTheDefendersCalls) {
  const Account first = ChampionBeforeAnother();
  const OppUser champion = Season().opp_user_list.front();
  ASSERT_EQ(champion.friend_id, first.holdings.player.friend_id);
  const PvPStartResponse started = Send<PvPStartDescriptor>(
      {.type_id = 1, .season_id = kSeason, .pvp_id = 1, .opp_friend_id = champion.friend_id, .pvp_use_stamina = 1});
  std::promise<void> held;
  std::promise<void> release;
  std::thread slow([&] {
    Call call(*server);
    call.OpenOther(first.identity.account_id);
    held.set_value();
    release.get_future().wait();
    call.Commit();
  });
  held.get_future().wait();
  auto ended = std::async(std::launch::async, [&] {
    return Send<PvPEndDescriptor>({.type_id = 1,
                                   .season_id = kSeason,
                                   .pvp_id = 1,
                                   .hash_id = started.hash_id,
                                   .turn_num = 3,
                                   .battle_result = 2});
  });
  const bool isAnswered = ended.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  release.set_value();
  slow.join();
  ASSERT_TRUE(isAnswered) << "the end waited for the defender's call";
  EXPECT_FALSE(ended.get().IsError());
  for (const int call : {1, 2}) {
    Call next(*server);
    const Account defender = *next.OpenOther(first.identity.account_id);
    next.Commit();
    const PvpSeason* stand = StandIn(defender, kSeason);
    ASSERT_NE(stand, nullptr);
    ASSERT_EQ(stand->defences.size(), 1u) << "once, at call " << call;
    EXPECT_EQ(stand->defences.front().decision, 1) << "the attacker lost: her party won";
  }
}

// By hand, for the figures: ten ends of battles against a player whose calls hold her account two seconds each, as slow
// writes would; it prints how long each end took.
//   test-sandbox --gtest_also_run_disabled_tests --gtest_filter='PvpTest.DISABLED_*'
TEST_F(PvpTest, DISABLED_EndsAgainstADefenderHeldBySlowWritesAreAnsweredPromptly) {
  constexpr int kEnds = 10;
  const Account first = ChampionBeforeAnother();
  std::vector<double> times;
  for (int end = 0; end < kEnds; ++end) {
    const OppUser champion = Season().opp_user_list.front();
    ASSERT_EQ(champion.friend_id, first.holdings.player.friend_id);
    const PvPStartResponse started = Send<PvPStartDescriptor>(
        {.type_id = 1, .season_id = kSeason, .pvp_id = 1, .opp_friend_id = champion.friend_id, .pvp_use_stamina = 1});
    std::promise<void> held;
    std::thread slow([&] {
      Call call(*server);
      call.OpenOther(first.identity.account_id);
      held.set_value();
      std::this_thread::sleep_for(std::chrono::seconds(2));
      call.Commit();
    });
    held.get_future().wait();
    const auto start = std::chrono::steady_clock::now();
    Send<PvPEndDescriptor>({.type_id = 1,
                            .season_id = kSeason,
                            .pvp_id = 1,
                            .hash_id = started.hash_id,
                            .turn_num = 3,
                            .battle_result = 2});
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    slow.join();
    Apply([&](Call& call) {
      for (PvpSeason& stand : call.GetAccount().pvp.seasons) {
        if (stand.season_id == kSeason) stand.challenges = 5;
      }
    });
  }
  std::ranges::sort(times);
  fmt::print("{} ends against a defender held two seconds: p50 {:.1f} ms, max {:.1f} ms\n", kEnds, times.at(kEnds / 2),
             times.back());
}

// Those who stand in a season are known from the first offer on: one who comes to stand later is met as well.
TEST_F(PvpTest, APlayerWhoStandsAfterTheFirstOfferIsMetToo) {
  Season();
  Register();
  Apply([&](Call& call) {
    for (PvpSeason& stand : call.GetAccount().pvp.seasons) {
      if (stand.season_id == kSeason) stand.points = 9000;
    }
  });
  const Account later = Stored();
  ASSERT_NE(StandIn(later, kSeason), nullptr);
  Register();
  const PvPInfo season = Season();
  ASSERT_FALSE(season.opp_user_list.empty());
  EXPECT_EQ(season.opp_user_list.front().friend_id, later.holdings.player.friend_id) << "the champion";
}

// The offer reads those who stand as they were last stored, without reading their accounts again for each offer: a
// change of a standing player's own is met by the next offer, and one in a call that failed is not.
TEST_F(PvpTest, TheNextOfferMeetsAStandingPlayerAsLastStored) {
  Season();
  Apply([&](Call& call) {
    for (PvpSeason& stand : call.GetAccount().pvp.seasons) {
      if (stand.season_id == kSeason) stand.points = 9000;
    }
  });
  const RegistAccountResponse standing = me;
  Register();
  const RegistAccountResponse challenger = me;
  const auto championsName = [&] {
    const std::vector<OppUser> offered =
        Send<PvPOppUpdateListDescriptor>({.type_id = 1, .season_id = kSeason, .pvp_id = 1}).opp_user_list;
    return offered.empty() || offered.front().topRank != 1 ? std::string("(no champion)") : offered.front().user_name;
  };
  const std::string first = Season().opp_user_list.front().user_name;
  const struct {
    std::string name;
    bool fails;
    std::string met;
  } steps[] = {{"改名一", false, "改名一"}, {"改名二", true, "改名一"}, {"改名三", false, "改名三"}};
  for (const auto& step : steps) {
    me = standing;
    try {
      Apply([&](Call& call) {
        call.GetHoldings().player.player_name = step.name;
        if (step.fails) Fail("the call fails after the change");
      });
    } catch (const Error&) {
    }
    me = challenger;
    EXPECT_EQ(championsName(), step.met) << "after " << step.name << (step.fails ? " in a failed call" : "");
  }
  EXPECT_NE(first, "改名一");
}

TEST_F(PvpTest, ASpecialSeasonsBattlesUnlockItsStoriesOnceAndItsStreakRewardOnce) {
  constexpr int kSpecialSeason = 1001;
  constexpr int kBadge = 30201;
  const auto battle = [&](bool won) {
    const PvPInfo season = Settled(kSpecialSeason);
    const PvPStartResponse started = Send<PvPStartDescriptor>({.type_id = 2,
                                                               .season_id = kSpecialSeason,
                                                               .pvp_id = 2,
                                                               .opp_friend_id = season.opp_user_list.at(0).friend_id,
                                                               .pvp_use_stamina = 1});
    return Send<PvPEndDescriptor>({.type_id = 2,
                                   .season_id = kSpecialSeason,
                                   .pvp_id = 2,
                                   .hash_id = started.hash_id,
                                   .turn_num = 3,
                                   .battle_result = won ? 1 : 2});
  };
  // No champion in a special season.
  for (const OppUser& opponent : Settled(kSpecialSeason).opp_user_list) {
    EXPECT_NE(opponent.difficulty, ToInt(PvpDifficulty::kChampion));
  }
  EXPECT_EQ(battle(true).pvpspecialReleaseIdList, std::vector<int>{1});
  const int badges = Held(kBadge);
  const PvPEndResponse second = battle(true);
  EXPECT_TRUE(second.pvpspecialReleaseIdList.empty());
  ASSERT_TRUE(second.pvp_result.bonus_info);
  EXPECT_EQ(second.pvp_result.bonus_info->reason_type, 1);
  EXPECT_GE(Held(kBadge), badges + 100);
  const PvPEndResponse third = battle(true);
  EXPECT_EQ(third.pvpspecialReleaseIdList, std::vector<int>{2});
  // The streak reward came once in the event.
  EXPECT_FALSE(third.pvp_result.bonus_info);
  // The login tells what has been released.
  EXPECT_EQ(Stored().pvp.released_specials, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace sandbox
