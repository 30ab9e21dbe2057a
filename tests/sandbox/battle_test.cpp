#include <map>
#include <numeric>
#include <set>

#include "data/item/item_def.h"
#include "data/mst/mst_general.h"
#include "net/protocol/quest.h"
#include "sandbox/rules/battles.h"
#include "sandbox/rules/helpers.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/quests.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using ItemDef::ITEM_ID_STONE_CHARGE;
using ItemDef::ITEM_ID_STONE_FREE;
using ItemDef::ITEM_ID_T_COIN;

constexpr int kFirstQuest = 10010101;
constexpr int kSecondQuest = 10010102;

TEST(BattleRulesTest, StaminaRecoversAPointPerPeriodUpToTheLimitAndKeepsWhatLiesAbove) {
  const struct {
    int stamina;
    std::int64_t updatedAt;
    std::int64_t now;
    int expected;
    std::int64_t expectedAt;
  } cases[] = {
      {0, 1000, 1000, 0, 1000},    // No time has passed.
      {0, 1000, 1299, 0, 1000},    // Not a whole period.
      {0, 1000, 1300, 1, 1300},    // One period.
      {3, 1000, 1950, 6, 1900},    // The part of a period that has begun counts on.
      {28, 1000, 9000, 30, 9000},  // Full: the time moves to now.
      {40, 1000, 9000, 40, 9000},  // Above the limit, from an item.
      {30, 1000, 1200, 30, 1200},  // At the limit.
  };
  for (const auto& [stamina, updatedAt, now, expected, expectedAt] : cases) {
    const PlayerInfo player = RecoveredStamina({.stamina = stamina, .stamina_updated_at = updatedAt}, 30, 300, now);
    EXPECT_EQ(std::pair(player.stamina, player.stamina_updated_at), std::pair(expected, expectedAt))
        << stamina << " " << updatedAt << " " << now;
  }
}

TEST(BattleRulesTest, TheChaptersRunningCampaignWithTheHighestIdTakesOffStamina) {
  const std::vector<MstQuestCampaignStaminaData> campaigns{
      {.campaignId = 1, .chapterId = 1001, .value = 2, .startTime = 0, .endTime = 100},
      {.campaignId = 3, .chapterId = 1001, .value = 1, .startTime = 50, .endTime = 100},
      {.campaignId = 2, .chapterId = 1001, .value = 4, .startTime = 0, .endTime = 100},
      {.campaignId = 9, .chapterId = 5001, .value = 7, .startTime = 0, .endTime = 100},
  };
  const struct {
    int chapterId;
    std::int64_t now;
    int discount;
  } cases[] = {{1001, 10, 4}, {1001, 60, 1}, {1001, 101, 0}, {5001, 10, 7}, {3001, 10, 0}};
  for (const auto& [chapterId, now, discount] : cases) {
    EXPECT_EQ(CampaignDiscount(campaigns, chapterId, now), discount) << chapterId << " " << now;
  }
}

TEST(BattleRulesTest, ALossGivesBackItsPerCentRoundedDown) {
  const struct {
    int charged;
    int ratio;
    int back;
  } cases[] = {{10, 50, 5}, {5, 50, 2}, {9, 0, 0}, {9, 100, 9}, {0, 50, 0}, {7, 150, 7}};
  for (const auto& [charged, ratio, back] : cases) EXPECT_EQ(ReturnedStamina(charged, ratio), back);
}

class BattleTest : public SandboxTest {
 protected:
  BattleTest() { Register(); }

  int Stamina() const { return Stored().holdings.player.stamina; }
  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
  int Cost(int questId) {
    int cost = 0;
    Apply([&](Call& call) { cost = call.server.master.At(&MstQuestQuestoneData::questOneId, questId).stamina; });
    return cost;
  }
  void SetStones(int free, int paid) {
    Apply([&](Call& call) {
      Charge(call, ITEM_ID_STONE_FREE, CountOf(call.GetHoldings(), ITEM_ID_STONE_FREE));
      Charge(call, ITEM_ID_STONE_CHARGE, CountOf(call.GetHoldings(), ITEM_ID_STONE_CHARGE));
      Grant(call, ITEM_ID_STONE_FREE, free);
      Grant(call, ITEM_ID_STONE_CHARGE, paid);
    });
  }
  // Full stamina, as of now.
  void FillStamina() {
    Apply([&](Call& call) {
      call.GetHoldings().player.stamina = 30;
      call.GetHoldings().player.stamina_updated_at = call.now;
    });
  }
  QuestStartResponse Start(int questId = kFirstQuest) {
    return Send<QuestStartDescriptor>({.quest_id = questId, .deck_id = 1});
  }
  Message End(const QuestStartResponse& started, int endType, int questId = kFirstQuest, int eval = 3) {
    return Compose<QuestEndDescriptor>(
        {.quest_id = questId, .end_type = endType, .eval = eval, .hash_id = started.hash_id});
  }
  // The battle's `count`-th continue, as the client counts them.
  Message Continue(const QuestStartResponse& started, int count) {
    return Compose<QuestEndDescriptor>(
        {.quest_id = kFirstQuest, .end_type = 4, .hash_id = started.hash_id, .continue_cnt = count});
  }
  const Quest* Progress(const Account& account, int questId) const {
    return FindWhere(account.quest.progress, [=](const Quest& quest) { return quest.quest_id == questId; });
  }
};

TEST_F(BattleTest, AStartTakesTheStaminaOnceAndKeepsTheBattleWithItsWavesAndDrops) {
  FillStamina();
  const int cost = Cost(kFirstQuest);
  ASSERT_GT(cost, 0);
  const QuestStartResponse started = Start();
  ASSERT_NE(started.hash_id, 0);
  EXPECT_EQ(Stamina(), 30 - cost);
  // Two waves, each of one group of the quest's.
  EXPECT_EQ(started.enemies, (std::vector<int>{2, 3}));
  // Five enemies, at most one drop each, each from an enemy of those groups.
  EXPECT_LE(started.drew_items.size(), 5U);
  const std::set<int> enemies{2000301, 2000101, 2000201};
  for (const DrewItem& drop : started.drew_items) {
    EXPECT_TRUE(enemies.contains(drop.enemy_id)) << drop.enemy_id;
    EXPECT_GT(drop.item_num, 0);
  }
  const QuestState state = Stored().quest;
  EXPECT_EQ(state.running_battle, started.hash_id);
  EXPECT_EQ(std::tuple(state.running_quest, state.running_deck, state.running_stamina),
            std::tuple(kFirstQuest, 1, cost));
  EXPECT_EQ(ToJson(state.running_drops), ToJson(started.drew_items));
  // The answer's assets tell of the stamina taken.
  ASSERT_TRUE(started.assets.player_info);
  EXPECT_EQ(started.assets.player_info->stamina, 30 - cost);
}

TEST_F(BattleTest, ShortStaminaIsRefusedAfterItHasRecovered) {
  const int cost = Cost(kFirstQuest);
  Apply([&](Call& call) {
    call.GetHoldings().player.stamina = cost - 1;
    call.GetHoldings().player.stamina_updated_at = call.now - 299'999;
  });
  EXPECT_TRUE(IsRefused<QuestStartDescriptor>({.quest_id = kFirstQuest, .deck_id = 1}));
  EXPECT_EQ(Stamina(), cost - 1);
  EXPECT_EQ(Stored().quest.running_battle, 0);
  // The period is 300 seconds, and the stored times are milliseconds: one more makes the missing point.
  Apply([&](Call& call) { call.GetHoldings().player.stamina_updated_at = call.now - 300'000; });
  Start();
  EXPECT_EQ(Stamina(), 0);
}

TEST_F(BattleTest, AQuestThatIsNotOpenIsRefused) {
  FillStamina();
  EXPECT_TRUE(IsRefused<QuestStartDescriptor>({.quest_id = 10010303, .deck_id = 1}));
  EXPECT_TRUE(IsRefused<QuestStartDescriptor>({.quest_id = 987654, .deck_id = 1}));
  EXPECT_EQ(Stamina(), 30);
}

TEST_F(BattleTest, AClearGrantsOnceAlsoWhenItsAnswerIsAskedForAgain) {
  FillStamina();
  const Account before = Stored();
  const QuestStartResponse started = Start();
  const Message end = End(started, 1);
  const auto cleared = Deliver<QuestEndResponse>(end);
  ASSERT_FALSE(cleared.IsError());
  // The answer was lost on the way: the same envelope again.
  const auto again = Deliver<QuestEndResponse>(end);
  ASSERT_FALSE(again.IsError());
  EXPECT_EQ(ToJson(again.drew_items), ToJson(cleared.drew_items));
  EXPECT_EQ(ToJson(cleared.drew_items), ToJson(started.drew_items));

  const Account after = Stored();
  EXPECT_EQ(after.quest.running_battle, 0);
  ASSERT_TRUE(Progress(after, kFirstQuest));
  EXPECT_EQ(std::pair(Progress(after, kFirstQuest)->clear_num, Progress(after, kFirstQuest)->eval), std::pair(1, 3));
  // The next quest has opened.
  EXPECT_TRUE(Progress(after, kSecondQuest));
  int gold = 200 + 60 * 1;
  for (const DrewItem& drop : started.drew_items) gold += drop.item_id == ITEM_ID_T_COIN ? drop.item_num : 0;
  EXPECT_EQ(CountOf(after.holdings, ITEM_ID_T_COIN) - CountOf(before.holdings, ITEM_ID_T_COIN), gold);
  EXPECT_EQ(after.holdings.player.player_exp - before.holdings.player.player_exp, 10 * Cost(kFirstQuest));
  for (const Deck& member : after.party.decks.at(0).deck) {
    const auto charaOf = [&](const Account& account) {
      return FindWhere(account.holdings.charas, [&](const Chara& chara) { return chara.chara_id == member.chara_id; });
    };
    if (!charaOf(after)) continue;
    EXPECT_EQ(charaOf(after)->exp - charaOf(before)->exp, 80 + 30 * 1) << member.chara_id;
    EXPECT_EQ(charaOf(after)->kizuna_exp - charaOf(before)->kizuna_exp, 4 * Cost(kFirstQuest)) << member.chara_id;
  }
  // The same end sent anew, as after a restart, gets the stored answer and grants nothing more.
  const auto anew = Deliver<QuestEndResponse>(End(started, 1));
  ASSERT_FALSE(anew.IsError());
  EXPECT_EQ(ToJson(anew.drew_items), ToJson(cleared.drew_items));
  EXPECT_EQ(ToJson(anew.quests), ToJson(cleared.quests));
  EXPECT_EQ(ToJson(anew.assets), ToJson(cleared.assets));
  EXPECT_EQ(anew.item_presentbox, cleared.item_presentbox);
  EXPECT_EQ(ToJson(Stored().holdings), ToJson(after.holdings));
  // Another end, or another quest, with the spent hash is refused.
  EXPECT_TRUE(IsRefused<QuestEndDescriptor>({.quest_id = kFirstQuest, .end_type = 2, .hash_id = started.hash_id}));
  EXPECT_TRUE(IsRefused<QuestEndDescriptor>({.quest_id = kSecondQuest, .end_type = 1, .hash_id = started.hash_id}));
  EXPECT_TRUE(IsRefused<QuestEndDescriptor>({.quest_id = kFirstQuest, .end_type = 1, .hash_id = started.hash_id + 1}));
  EXPECT_EQ(ToJson(Stored().holdings), ToJson(after.holdings));
  EXPECT_EQ(Progress(Stored(), kFirstQuest)->clear_num, 1);
}

// The quest's completion row gives 10 free stones, once, at the clear that makes its three missions all cleared,
// in one win or over several; the answer reports them to the game.
TEST_F(BattleTest, TheMissionsCompletedGiveTheirRewardOnceWhicheverClearCompletesThem) {
  const struct {
    std::vector<int> evals;
    std::vector<int> gained;
  } cases[] = {
      {{7, 7}, {10, 0}},        // All at the first clear; never again.
      {{3, 4, 7}, {0, 10, 0}},  // The third mission alone completes the first two.
      {{1, 2, 0}, {0, 0, 0}},   // Two of three, however often.
      {{0, 7}, {0, 10}},        // A clear without missions first.
  };
  for (const auto& [evals, gained] : cases) {
    Apply([](Call& call) {
      std::erase_if(call.GetAccount().quest.progress, [](const Quest& quest) { return quest.quest_id == kFirstQuest; });
      UpdateQuests(call);
    });
    SetStones(600, 0);
    for (size_t play = 0; play < evals.size(); ++play) {
      FillStamina();
      const QuestStartResponse started = Start();
      const auto ended = Deliver<QuestEndResponse>(End(started, 1, kFirstQuest, evals[play]));
      ASSERT_FALSE(ended.IsError());
      const int free = Held(ITEM_ID_STONE_FREE);
      EXPECT_EQ(free - 600, std::accumulate(gained.begin(), gained.begin() + play + 1, 0)) << play;
      if (gained[play] > 0) {
        EXPECT_NE(ToJson(ended.assets).find(std::to_string(free)), std::string::npos) << ToJson(ended.assets);
      }
    }
  }
}

// Stones that would overflow their stack go to the present box, and the answer says that something went there.
TEST_F(BattleTest, TheMissionsCompletedGoToThePresentBoxWhenTheStonesAreFull) {
  SetStones(ItemDef::kUnlimitedStack - 5, 0);
  const size_t presents = Stored().presents.size();
  FillStamina();
  const auto ended = Deliver<QuestEndResponse>(End(Start(), 1, kFirstQuest, 7));
  ASSERT_FALSE(ended.IsError());
  EXPECT_TRUE(ended.item_presentbox);
  EXPECT_EQ(Held(ITEM_ID_STONE_FREE), ItemDef::kUnlimitedStack - 5);
  ASSERT_EQ(Stored().presents.size(), presents + 1);
  // Two of three missions send nothing there.
  FillStamina();
  const auto again = Deliver<QuestEndResponse>(End(Start(kSecondQuest), 1, kSecondQuest, 3));
  ASSERT_FALSE(again.IsError());
  EXPECT_FALSE(again.item_presentbox);
}

TEST_F(BattleTest, AClearRaisesLevelsBondsAndTheRankThatItsExperienceReaches) {
  FillStamina();
  std::vector<int> party;
  Apply([&](Call& call) {
    call.GetHoldings().player.player_rank = 1;
    call.GetHoldings().player.player_exp = 0;
    for (const Deck& member : call.GetAccount().party.decks.at(0).deck) {
      Chara* chara =
          FindWhere(call.GetHoldings().charas, [&](const Chara& c) { return c.chara_id == member.chara_id; });
      if (!chara) continue;
      party.push_back(chara->chara_id);
      *chara = {.chara_id = chara->chara_id, .level = 1, .exp = 0, .rank = 1, .kizuna_level = 1, .kizuna_exp = 140};
    }
    ASSERT_GE(party.size(), 2U);
    // The second stands at the cap of her rank, 30.
    Chara& capped = *FindWhere(call.GetHoldings().charas, [&](const Chara& c) { return c.chara_id == party[1]; });
    capped.level = 30;
    capped.exp = 11252;
  });
  // 50 experience for the player (rank 2 from 40), 110 for each friend (level 2 from 52), 20 of bond (level 2 from
  // 150).
  ASSERT_FALSE(Deliver<QuestEndResponse>(End(Start(), 1)).IsError());
  const Account after = Stored();
  EXPECT_EQ(after.holdings.player.player_rank, 2);
  const auto charaOf = [&](int id) {
    return *FindWhere(after.holdings.charas, [&](const Chara& c) { return c.chara_id == id; });
  };
  EXPECT_EQ(std::tuple(charaOf(party[0]).level, charaOf(party[0]).exp, charaOf(party[0]).kizuna_level),
            std::tuple(2, 110, 2));
  EXPECT_EQ(std::tuple(charaOf(party[1]).level, charaOf(party[1]).exp), std::tuple(30, 11252));
}

TEST_F(BattleTest, TheFirstClearsRewardsComeOnlyOnce) {
  Apply([](Call& call) {
    for (const int questId : {kFirstQuest, kSecondQuest}) {
      call.GetAccount().quest.progress.push_back({.quest_id = questId, .clear_num = 1});
    }
  });
  // The first clear of that quest gives the master skill 80002.
  const auto skills = [&] { return Stored().holdings.master_skills.size(); };
  const size_t before = skills();
  for (const int round : {1, 2}) {
    FillStamina();
    const Account held = Stored();
    const QuestStartResponse started = Start(10010103);
    ASSERT_FALSE(Deliver<QuestEndResponse>(End(started, 1, 10010103)).IsError());
    EXPECT_EQ(skills() - before, 1U) << round;
    EXPECT_EQ(Progress(Stored(), 10010103)->clear_num, round);
    const Account after = Stored();
    EXPECT_TRUE(
        FindWhere(after.holdings.master_skills, [](const MasterSkill& skill) { return skill.item_id == 80002; }));
    EXPECT_EQ(after.presents.size(), held.presents.size());
  }
}

// That quest may be cleared three times a day; a loss does not count, and the next day starts anew.
TEST_F(BattleTest, ASpentDailyLimitIsRefusedUntilTheNextDay) {
  constexpr int kLimited = 30010102;
  Apply([](Call& call) {
    for (const int questId : {kFirstQuest, 30010101}) {
      call.GetAccount().quest.progress.push_back({.quest_id = questId, .clear_num = 1});
    }
  });
  const auto play = [&](int endType) {
    FillStamina();
    const QuestStartResponse started = Start(kLimited);
    EXPECT_FALSE(Deliver<QuestEndResponse>(End(started, endType, kLimited)).IsError());
  };
  play(2);
  for (int i = 0; i < 3; ++i) play(1);
  FillStamina();
  EXPECT_TRUE(IsRefused<QuestStartDescriptor>({.quest_id = kLimited, .deck_id = 1}));
  EXPECT_EQ(Stamina(), 30);
  EXPECT_EQ(Stored().quest.running_battle, 0);
  clock.Advance(TimeSpan::FromDays(1));
  play(1);
  EXPECT_EQ(Progress(Stored(), kLimited)->today_clear_num, 1);
}

TEST_F(BattleTest, OnlyTheRunningBattleEnds) {
  FillStamina();
  const QuestStartResponse started = Start();
  QuestStartResponse other = started;
  other.hash_id = started.hash_id + 1;
  EXPECT_TRUE(Deliver(End(other, 1)).IsError());
  EXPECT_TRUE(Deliver(End(started, 1, kSecondQuest)).IsError());
  EXPECT_TRUE(Deliver(End(started, 5)).IsError());
  EXPECT_EQ(Stored().quest.running_battle, started.hash_id);
  EXPECT_FALSE(Progress(Stored(), kFirstQuest)->clear_num);
}

TEST_F(BattleTest, ALossOrARetirementGivesBackItsShareOfTheStamina) {
  const int cost = Cost(kFirstQuest);
  const struct {
    int endType;
    int back;
  } cases[] = {{2, cost * 50 / 100}, {3, 0}};
  for (const auto& [endType, back] : cases) {
    FillStamina();
    const QuestStartResponse started = Start();
    const Message end = End(started, endType);
    ASSERT_FALSE(Deliver<QuestEndResponse>(end).IsError());
    ASSERT_FALSE(Deliver<QuestEndResponse>(end).IsError());
    EXPECT_EQ(Stamina(), 30 - cost + back) << endType;
    EXPECT_EQ(Stored().quest.running_battle, 0) << endType;
    EXPECT_EQ(Progress(Stored(), kFirstQuest)->clear_num, 0) << endType;
  }
}

// A start whose answer was lost reaches the sandbox alone: no resume's check names its battle and no continue comes.
// Given up, by the next start or at the title, it gives back its stamina, so that the battle played instead costs
// once; a battle that the player had keeps its cost.
TEST_F(BattleTest, ABattleThatWasNeverBegunGivesBackItsStaminaAsItIsGivenUp) {
  enum class Later { kNothing, kCheck, kContinue };
  const int cost = Cost(kFirstQuest);
  const struct {
    std::string_view name;
    Later later;
    bool atTheTitle;
    int left;
  } cases[] = {
      {"lost, then started anew", Later::kNothing, false, 30 - cost},
      {"lost, then given up at the title", Later::kNothing, true, 30},
      {"resumed, then started anew", Later::kCheck, false, 30 - 2 * cost},
      {"resumed, then given up at the title", Later::kCheck, true, 30 - cost},
      {"continued, then started anew", Later::kContinue, false, 30 - 2 * cost},
  };
  for (const auto& [name, later, atTheTitle, left] : cases) {
    FillStamina();
    SetStones(100, 0);
    const QuestStartResponse first = Start();
    if (later == Later::kCheck) Send<QuestReStartCheckDescriptor>({.hash_id = first.hash_id});
    if (later == Later::kContinue) EXPECT_FALSE(Deliver(Continue(first, 1)).IsError()) << name;
    if (atTheTitle) {
      Send<QuestReStartCheckDescriptor>({.hash_id = 0});
      Send<QuestReStartDescriptor>({.restart_type = 0});
    } else {
      Send<QuestStartDescriptor>({.quest_id = kFirstQuest, .deck_id = 2});
    }
    EXPECT_EQ(Stamina(), left) << name;
    // A start never begun, started anew with another party, is the same battle again; any other has ended.
    const bool isTheSameBattle = later == Later::kNothing && !atTheTitle;
    EXPECT_EQ(Deliver(End(first, 1)).IsError(), !isTheSameBattle) << name;
    Send<QuestReStartCheckDescriptor>({.hash_id = Stored().quest.running_battle});
    Send<QuestReStartDescriptor>({.restart_type = 0});
  }
}

// The battle drawn for a lost start is the one that the same start, made again, gets: a lost answer neither costs
// twice nor draws the drops anew. Another start draws its own.
TEST_F(BattleTest, TheSameStartMadeAgainGetsTheBattleThatWasDrawnForTheLostOne) {
  FillStamina();
  const QuestStartResponse lost = Start();
  Send<QuestReStartDescriptor>({.restart_type = 0});
  const QuestStartResponse again = Start();
  EXPECT_EQ(again.hash_id, lost.hash_id);
  EXPECT_EQ(again.enemies, lost.enemies);
  EXPECT_EQ(ToJson(again.drew_items), ToJson(lost.drew_items));
  EXPECT_EQ(Stamina(), 30 - Cost(kFirstQuest));
  EXPECT_FALSE(Deliver(End(again, 1)).IsError());

  // Once the battle was had, the next start pays again and draws its own.
  FillStamina();
  EXPECT_NE(Start().hash_id, again.hash_id);
}

// Starts that are never begun, one after another with another party, helper or quest, as a client that rerolls its
// drops sends them: each quest's drops are drawn once, for the stamina that is taken once.
TEST_F(BattleTest, StartsNeverBegunDrawEachQuestsDropsOnceWhateverThePartyOrHelper) {
  Apply([](Call& call) {
    for (const int questId : {kFirstQuest, kSecondQuest}) {
      call.GetAccount().quest.progress.push_back({.quest_id = questId, .clear_num = 1});
    }
  });
  const struct {
    std::string_view name;
    std::vector<QuestStartRequest> starts;
  } cases[] = {
      {"parties 1 and 2 in turn", {{.quest_id = kFirstQuest, .deck_id = 1}, {.quest_id = kFirstQuest, .deck_id = 2}}},
      {"with a helper and without",
       {{.quest_id = kFirstQuest, .deck_id = 1},
        {.quest_id = kFirstQuest, .deck_id = 1, .friend_id = PoolFriendId(1)}}},
      {"two quests in turn", {{.quest_id = kFirstQuest, .deck_id = 1}, {.quest_id = kSecondQuest, .deck_id = 1}}},
  };
  for (const auto& [name, starts] : cases) {
    FillStamina();
    std::map<int, std::set<std::string>> drawn;
    for (int round = 0; round < 10; ++round) {
      const QuestStartRequest& start = starts[round % starts.size()];
      const QuestStartResponse started = Send<QuestStartDescriptor>(start);
      drawn[start.quest_id].insert(ToJson(started.drew_items) + ToJson(started.enemies));
    }
    for (const auto& [quest, battles] : drawn) EXPECT_EQ(battles.size(), 1U) << name << ": quest " << quest;
    EXPECT_EQ(Stamina(), 30 - Cost(starts.back().quest_id)) << name;
    Send<QuestReStartDescriptor>({.restart_type = 0});
  }
}

TEST_F(BattleTest, AContinueTakesTheFreeStonesFirstAndKeepsTheBattleOpen) {
  int stones = 0;
  Apply([&](Call& call) { stones = call.server.master.Rows<MstAppConfig>().at(0).continueStone; });
  ASSERT_EQ(stones, 3);
  const struct {
    int free;
    int paid;
    bool taken;
    int freeAfter;
    int paidAfter;
  } cases[] = {{5, 0, true, 2, 0}, {2, 4, true, 0, 3}, {0, 3, true, 0, 0}, {1, 1, false, 1, 1}, {0, 0, false, 0, 0}};
  for (const auto& [free, paid, taken, freeAfter, paidAfter] : cases) {
    FillStamina();
    SetStones(free, paid);
    const QuestStartResponse started = Start();
    const Message carryOn = Continue(started, 1);
    EXPECT_EQ(Deliver(carryOn).IsError(), !taken) << free << " " << paid;
    if (taken) EXPECT_FALSE(Deliver<QuestEndResponse>(carryOn).IsError());
    EXPECT_EQ(std::pair(Held(ITEM_ID_STONE_FREE), Held(ITEM_ID_STONE_CHARGE)), std::pair(freeAfter, paidAfter))
        << free << " " << paid;
    EXPECT_EQ(Stored().quest.running_battle, started.hash_id);
    // The battle goes on to its end.
    EXPECT_FALSE(Deliver<QuestEndResponse>(End(started, 3)).IsError());
  }
}

// Killed after its continue was paid for, the game resumes the battle from the turn before it: the battle is felled
// again and sends the same continue anew, which the stones have paid for already. A further continue is paid again.
TEST_F(BattleTest, EachContinueOfABattleIsPaidForOnce) {
  FillStamina();
  SetStones(9, 0);
  const QuestStartResponse started = Start();
  const struct {
    int count;
    int stonesAfter;
  } sends[] = {{1, 6}, {1, 6}, {2, 3}, {1, 3}, {2, 3}, {3, 0}};
  for (const auto& [count, stonesAfter] : sends) {
    EXPECT_FALSE(Deliver<QuestEndResponse>(Continue(started, count)).IsError()) << count;
    EXPECT_EQ(Held(ITEM_ID_STONE_FREE), stonesAfter) << count;
  }
  EXPECT_EQ(Stored().quest.running_battle, started.hash_id);
  // A new battle counts its continues anew.
  EXPECT_FALSE(Deliver<QuestEndResponse>(End(started, 3)).IsError());
  SetStones(3, 0);
  EXPECT_FALSE(Deliver<QuestEndResponse>(Continue(Start(), 1)).IsError());
  EXPECT_EQ(Held(ITEM_ID_STONE_FREE), 0);
}

// A first clear opens what follows at once, however the battle came to its end: played straight through, its answer
// lost and the end sent again (the same envelope, or anew after a restart), or resumed after a restart whose progress
// list and check came in the middle of it. Each road leaves the quest progress that the straight one leaves, and
// the progress list of the next start adds nothing to it.
TEST_F(BattleTest, EveryRoadToABattlesEndLeavesTheProgressOfAStraightOne) {
  enum class Road { kStraight, kAnswerLost, kSentAnewAfterARestart, kResumedAfterARestart };
  const auto playTo = [&](Road road) {
    Register();
    FillStamina();
    const QuestStartResponse started = Start();
    if (road == Road::kResumedAfterARestart) {
      Send<QuestDescriptor>();
      Send<QuestReStartCheckDescriptor>({.hash_id = started.hash_id});
    }
    const Message end = End(started, 1);
    EXPECT_FALSE(Deliver<QuestEndResponse>(end).IsError());
    if (road == Road::kAnswerLost) EXPECT_FALSE(Deliver<QuestEndResponse>(end).IsError());
    if (road == Road::kSentAnewAfterARestart) {
      Send<QuestDescriptor>();
      Send<QuestReStartCheckDescriptor>({.hash_id = started.hash_id});
      EXPECT_FALSE(Deliver<QuestEndResponse>(End(started, 1)).IsError());
    }
    const std::string ended = ToJson(Stored().quest.progress);
    EXPECT_EQ(ToJson(Send<QuestDescriptor>().quests), ended) << "the next start's list opened more";
    EXPECT_EQ(ToJson(Stored().quest.progress), ended);
    return ended;
  };
  const std::string straight = playTo(Road::kStraight);
  const Account cleared = Stored();
  ASSERT_TRUE(Progress(cleared, kSecondQuest)) << "the first clear opens the next quest";
  EXPECT_EQ(Progress(cleared, kSecondQuest)->play_num, 0);
  for (const Road road : {Road::kAnswerLost, Road::kSentAnewAfterARestart, Road::kResumedAfterARestart}) {
    EXPECT_EQ(playTo(road), straight) << "road " << static_cast<int>(road);
  }
}

// The veteran comes one clear short of her next rank, and the quest party's friends of their next level (below their
// caps) and bond level, so that a first battle's result shows every kind of gain.
TEST_F(BattleTest, TheVeteransFirstClearRaisesHerRankAndTheQuestPartysLevelsAndBonds) {
  constexpr int kVeteransQuest = 10010303;
  options.player = PlayerKind::Veteran;
  Restart();
  Register();
  FillStamina();
  const Account before = Stored();
  ASSERT_FALSE(Deliver<QuestEndResponse>(End(Start(kVeteransQuest), 1, kVeteransQuest)).IsError());
  const Account after = Stored();
  EXPECT_EQ(after.holdings.player.player_rank, before.holdings.player.player_rank + 1);
  int raised = 0;
  for (const Deck& member : after.party.decks.at(0).deck) {
    const auto charaOf = [&](const Account& account) {
      return FindWhere(account.holdings.charas, [&](const Chara& chara) { return chara.chara_id == member.chara_id; });
    };
    if (!charaOf(before)) continue;
    EXPECT_EQ(charaOf(after)->kizuna_level, charaOf(before)->kizuna_level + 1) << member.chara_id;
    raised += charaOf(after)->level > charaOf(before)->level ? 1 : 0;
  }
  EXPECT_GE(raised, 1);
}

// The helper's friend points come with the clear, and only with it; a quest's own helpers lend for nothing.
TEST_F(BattleTest, AClearWithAHelperOfThePoolEarnsItsFriendPoints) {
  const int lender = PoolFriendId(1);
  int points = 0;
  Apply([&](Call& call) { points = FriendPointsOf(call, lender); });
  ASSERT_GT(points, 0);
  const auto play = [&](int friendId, int endType) {
    FillStamina();
    const auto started = Send<QuestStartDescriptor>({.quest_id = kFirstQuest, .deck_id = 1, .friend_id = friendId});
    EXPECT_FALSE(Deliver<QuestEndResponse>(End(started, endType)).IsError());
  };
  const int before = Held(ItemDef::ITEM_ID_FRIEND_POINT);
  play(lender, 2);
  EXPECT_EQ(Held(ItemDef::ITEM_ID_FRIEND_POINT), before);
  play(lender, 1);
  EXPECT_EQ(Held(ItemDef::ITEM_ID_FRIEND_POINT), before + points);
  play(kFirstPoolFriendId - 1, 1);
  EXPECT_EQ(Held(ItemDef::ITEM_ID_FRIEND_POINT), before + points);
}

TEST(BattleRulesTest, TheQuestsBonusFriendGetsItsRatioMoreBondRoundedUp) {
  const MstQuestQuestoneData quest{.kizunaExp = 21, .kizunabonusCharaId = 7, .kizunabonusRatio = 50};
  EXPECT_EQ(BondOf(quest, 7), 32);  // 31.5
  EXPECT_EQ(BondOf(quest, 8), 21);
  EXPECT_EQ(BondOf(MstQuestQuestoneData{.kizunaExp = 21}, 0), 21);
}

}  // namespace
}  // namespace sandbox
