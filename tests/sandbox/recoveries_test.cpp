/*
 * Checks the rules for recovering stamina, skipping quests and buying back a day's plays, first as
 * plain functions and then as requests sent to the sandbox. The request tests share one pattern:
 * Apply sets up the stored account, Send or IsRefused makes the request, and Stored is read again
 * to see what changed. Refusals are checked by comparing the account's JSON from before and after,
 * so a partial charge would show up. SkipTest builds on RecoveryTest because a skip costs stamina
 * as well as tickets.
 */
#include "sandbox/rules/recoveries.h"

#include "data/item/item_def.h"
#include "data/mst/mst_quest.h"
#include "net/protocol/player.h"
#include "net/protocol/quest.h"
#include "sandbox/rules/battles.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/quests.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using ItemDef::ITEM_ID_STONE_CHARGE;
using ItemDef::ITEM_ID_STONE_FREE;
using ItemDef::ITEM_ID_STONE_UNION;

// Each one adds 20 stamina; the expected sums below rely on it.
constexpr int kSmallJuice = 31001;
constexpr int kAcorn = 14001;
constexpr int kStaminaCategory = 1;
// The union id is accepted with exactly this count; a request for 1 is refused.
constexpr int kStonesForABar = 5;
// The size of one bar, which a stone recovery adds to the current stamina. It does not cap the
// result: 3 becomes 33.
constexpr int kRankLimit = 30;
constexpr int kFirstQuest = 10010101;
constexpr int kLimitedQuest = 30010102;
constexpr int kTicket = 39000;
constexpr int kHourglass = 39001;

// 990 + 20 is cut to 999, but 1005 is already above the ceiling and stays as it is instead of
// being pulled down. A negative gain counts as nothing, so 10 stays 10.
TEST(RecoveryRulesTest, ARecoveryStopsAtTheCeilingAndNeverLowersTheStamina) {
  const struct {
    int stamina;
    int gain;
    int expected;
  } cases[] = {{10, 40, 50}, {990, 20, 999}, {999, 20, 999}, {1005, 20, 1005}, {10, -5, 10}};
  for (const auto& [stamina, gain, expected] : cases) {
    EXPECT_EQ(RecoveredStaminaBy(stamina, gain, 999), expected) << stamina << " " << gain;
  }
}

TEST(RecoveryRulesTest, SkipsFitTheTicketsAndTheDaysPlays) {
  // A limit of 0 means no limit, whatever has been played. With a limit of 3, five plays leave 0
  // and not -2.
  EXPECT_EQ(RestPlays(0, 7), kUnlimited);
  EXPECT_EQ(RestPlays(3, 1), 2);
  EXPECT_EQ(RestPlays(3, 5), 0);
  // The smallest of the four bounds decides: tickets, plays left for the quest, plays left for the
  // group, and 50 per request. The 50 and 51 rows both have 60 tickets, so only the request bound
  // separates them.
  const struct {
    int count;
    int tickets;
    int restOfQuest;
    int restOfGroup;
    bool expected;
  } cases[] = {
      {1, 1, kUnlimited, kUnlimited, true},
      {0, 9, kUnlimited, kUnlimited, false},
      {51, 60, kUnlimited, kUnlimited, false},
      {50, 60, kUnlimited, kUnlimited, true},
      {4, 3, kUnlimited, kUnlimited, false},
      {3, 9, 3, kUnlimited, true},
      {3, 9, 2, kUnlimited, false},
      {3, 9, kUnlimited, 2, false},
      {2, 9, 5, 2, true},
  };
  for (const auto& [count, tickets, restOfQuest, restOfGroup, expected] : cases) {
    EXPECT_EQ(MaySkip(count, tickets, restOfQuest, restOfGroup), expected)
        << count << " " << tickets << " " << restOfQuest << " " << restOfGroup;
  }
}

TEST(RecoveryRulesTest, PlaysComeBackOnlyWhenUsedUpAndWhileRecoveriesAreLeft) {
  // The arguments are the plays left, the recoveries already made today and the recoveries
  // allowed. Unlimited plays can't be used up, so they are refused like a remaining play.
  EXPECT_TRUE(MayRecoverPlays(0, 0, 3));
  EXPECT_TRUE(MayRecoverPlays(0, 2, 3));
  EXPECT_FALSE(MayRecoverPlays(0, 3, 3));
  EXPECT_FALSE(MayRecoverPlays(1, 0, 3));
  EXPECT_FALSE(MayRecoverPlays(kUnlimited, 0, 3));
}

class RecoveryTest : public SandboxTest {
 protected:
  RecoveryTest() { Register(); }

  int Stamina() const { return Stored().holdings.player.stamina; }
  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
  // Stamina at `stamina` since `secondsAgo`, and the items to recover it with.
  // The stored times are milliseconds.
  static constexpr std::int64_t kMilliseconds = 1000;
  void Prepare(int stamina, int secondsAgo, int juices, int freeStones, int paidStones) {
    Apply([&](Call& call) {
      call.GetHoldings().player.stamina = stamina;
      call.GetHoldings().player.stamina_updated_at = call.now - secondsAgo * kMilliseconds;
      // Takes away whatever the account already holds, so that the grants below leave exact
      // amounts and not sums.
      for (const int id : {kSmallJuice, ITEM_ID_STONE_FREE, ITEM_ID_STONE_CHARGE})
        Charge(call, id, CountOf(call.GetHoldings(), id));
      Grant(call, kSmallJuice, juices);
      Grant(call, ITEM_ID_STONE_FREE, freeStones);
      Grant(call, ITEM_ID_STONE_CHARGE, paidStones);
    });
  }
  RecoveryResponse Recover(int itemId, int count) {
    return Send<RecoveryDescriptor>({.itemId = itemId, .itemNum = count, .category = kStaminaCategory});
  }
  bool IsRecoveryRefused(int itemId, int count, int category = kStaminaCategory) {
    return IsRefused<RecoveryDescriptor>({.itemId = itemId, .itemNum = count, .category = category});
  }
};

TEST_F(RecoveryTest, ItemsAddTheirValueAfterTheElapsedPeriodsAndKeepTheBegunOne) {
  Prepare(4, 650, 5, 0, 0);
  const std::int64_t before = Stored().holdings.player.stamina_updated_at;
  const RecoveryResponse answer = Recover(kSmallJuice, 2);
  // Two whole periods of 300 seconds, then two juices of 20.
  EXPECT_EQ(Stamina(), 4 + 2 + 40);
  // The time moves by the 600 seconds paid out, not up to now. The other 50 of the 650 seconds
  // still count towards the next point.
  EXPECT_EQ(Stored().holdings.player.stamina_updated_at, before + 600 * kMilliseconds);
  EXPECT_EQ(Held(kSmallJuice), 3);
  ASSERT_TRUE(answer.assets.player_info);
  EXPECT_EQ(answer.assets.player_info->stamina, 46);
}

// The union id draws on both kinds of stone: the 2 free ones go first, then 3 of the 10 paid ones,
// leaving 7.
TEST_F(RecoveryTest, StonesFillABarFreeOnesFirst) {
  Prepare(3, 0, 0, 2, 10);
  Recover(ITEM_ID_STONE_UNION, kStonesForABar);
  EXPECT_EQ(Stamina(), 3 + kRankLimit);
  EXPECT_EQ(std::pair(Held(ITEM_ID_STONE_FREE), Held(ITEM_ID_STONE_CHARGE)), std::pair(0, 7));
}

TEST_F(RecoveryTest, WhatIsNotHeldOrNotMeantForStaminaIsRefusedAndChangesNothing) {
  Prepare(3, 0, 2, 4, 0);
  const Account before = Stored();
  EXPECT_TRUE(IsRecoveryRefused(kSmallJuice, 3));                        // Only two held.
  EXPECT_TRUE(IsRecoveryRefused(kSmallJuice, 0));                        // Nothing.
  EXPECT_TRUE(IsRecoveryRefused(kSmallJuice, 100));                      // More than one go allows.
  EXPECT_TRUE(IsRecoveryRefused(ITEM_ID_STONE_UNION, kStonesForABar));   // Four stones of five.
  EXPECT_TRUE(IsRecoveryRefused(ITEM_ID_STONE_UNION, 1));                // Not the price of a bar.
  EXPECT_TRUE(IsRecoveryRefused(kAcorn, 1));                             // No recovery item.
  EXPECT_TRUE(IsRecoveryRefused(kSmallJuice, 1, kStaminaCategory + 1));  // Not stamina.
  EXPECT_EQ(ToJson(Stored().holdings), ToJson(before.holdings));
}

class SkipTest : public RecoveryTest {
 protected:
  // Returns null if the quest has no progress row. The pointer refers to progress_, so the next
  // call overwrites what it points to; copy a value out before asking again.
  const Quest* Progress(int questId) const {
    const Account account = Stored();
    const Quest* found =
        FindWhere(account.quest.progress, [=](const Quest& quest) { return quest.quest_id == questId; });
    // The row found belongs to the local account, which is gone on return, hence the copy.
    progress_ = found ? std::optional(*found) : std::nullopt;
    return progress_ ? &*progress_ : nullptr;
  }
  void HoldTickets(int tickets) {
    Apply([&](Call& call) { Grant(call, kTicket, tickets); });
  }
  // Open with its plays of today used up, and the hourglasses to buy them back.
  void UseUpPlays(int questId, int hourglasses, int recoveredToday = 0) {
    Apply([&](Call& call) {
      UpdateQuests(call);
      std::vector<Quest>& progress = call.GetAccount().quest.progress;
      // Replaces an earlier row, so a test can call this twice for one quest. The hourglasses, in
      // contrast, add to those already held.
      std::erase_if(progress, [=](const Quest& quest) { return quest.quest_id == questId; });
      progress.push_back({.quest_id = questId,
                          .clear_num = 3,
                          .play_num = 3,
                          .today_clear_num = 3,
                          .today_recovery_num = recoveredToday});
      Grant(call, kHourglass, hourglasses);
    });
  }
  // What a clear of the quest costs now.
  int Cost(int questId) {
    // StaminaCost needs a Call, which exists only inside Apply, so the result is carried out
    // through this variable.
    int cost = 0;
    Apply([&](Call& call) {
      cost = StaminaCost(call, call.server.master.At(&MstQuestQuestoneData::questOneId, questId));
    });
    return cost;
  }

 private:
  mutable std::optional<Quest> progress_;
};

TEST_F(SkipTest, SkipsTakeATicketAndAClearsStaminaEachAndCountEachClear) {
  Prepare(kRankLimit, 0, 0, 0, 0);
  HoldTickets(5);
  const int cost = Cost(kFirstQuest);
  // With a cost of 0 the stamina check below would pass without anything being charged.
  ASSERT_GT(cost, 0);
  const int clears = Progress(kFirstQuest)->clear_num;
  const int coins = Held(ItemDef::ITEM_ID_T_COIN);
  const QuestSkipResponse answer = Send<QuestSkipDescriptor>({.quest_id = kFirstQuest, .deck_id = 1, .skip_num = 2});
  EXPECT_EQ(Held(kTicket), 3);
  EXPECT_EQ(Stamina(), kRankLimit - 2 * cost);
  EXPECT_EQ(Progress(kFirstQuest)->clear_num, clears + 2);
  EXPECT_EQ(Progress(kFirstQuest)->today_clear_num, 2);
  EXPECT_GT(Held(ItemDef::ITEM_ID_T_COIN), coins);
  EXPECT_NE(answer.hash_id, 0);
  for (const DrewItem& drop : answer.drew_items) EXPECT_GT(drop.item_num, 0);
}

TEST_F(SkipTest, ASkipBeyondTheTicketsTheStaminaOrTheQuestChangesNothing) {
  // Exactly one clear's stamina: a skip of 2 is within the three tickets and fails on stamina
  // alone, while a skip of 1 on the first quest can afford its cost and fails on the party.
  Prepare(Cost(kFirstQuest), 0, 0, 0, 0);
  HoldTickets(3);
  const Account before = Stored();
  const auto refused = [&](int questId, int count, int deckId = 1) {
    return IsRefused<QuestSkipDescriptor>({.quest_id = questId, .deck_id = deckId, .skip_num = count});
  };
  EXPECT_TRUE(refused(kFirstQuest, 4));      // Three tickets.
  EXPECT_TRUE(refused(kFirstQuest, 2));      // The stamina of one clear.
  EXPECT_TRUE(refused(kFirstQuest, 0));      // Nothing.
  EXPECT_TRUE(refused(kFirstQuest, 1, 99));  // No such party.
  EXPECT_TRUE(refused(99999999, 1));         // No such quest.
  EXPECT_TRUE(refused(kLimitedQuest, 1));    // Not open yet.
  EXPECT_EQ(ToJson(Stored().holdings), ToJson(before.holdings));
  EXPECT_EQ(ToJson(Stored().quest), ToJson(before.quest));
}

TEST_F(SkipTest, TheDaysPlaysComeBackForTheKeyItemOnlyWhenUsedUp) {
  UseUpPlays(kLimitedQuest, 2);
  const QuestLimitRecoveryResponse answer = Send<QuestLimitRecoveryDescriptor>({.quest_id = kLimitedQuest});
  EXPECT_EQ(answer.today_recovery_num, 1);
  EXPECT_EQ(Progress(kLimitedQuest)->today_clear_num, 0);
  EXPECT_EQ(Held(kHourglass), 1);
  // Plays are left now.
  const Account before = Stored();
  // One hourglass is still held, so the refusal comes from the plays left and not from a missing
  // item.
  EXPECT_TRUE(IsRefused<QuestLimitRecoveryDescriptor>({.quest_id = kLimitedQuest}));
  // A quest without a key item.
  EXPECT_TRUE(IsRefused<QuestLimitRecoveryDescriptor>({.quest_id = kFirstQuest}));
  EXPECT_EQ(ToJson(Stored().holdings), ToJson(before.holdings));
}

TEST_F(SkipTest, TheDaysPlaysComeBackNoMoreOftenThanAllowed) {
  UseUpPlays(kLimitedQuest, 9, 2);
  EXPECT_EQ(Send<QuestLimitRecoveryDescriptor>({.quest_id = kLimitedQuest}).today_recovery_num, 3);
  // The recovery above reset the day's clears, so they are used up again; otherwise the plays left
  // would already cause the refusal. Of 9 hourglasses one was spent and none is added here, so 8
  // remain.
  UseUpPlays(kLimitedQuest, 0, 3);
  EXPECT_TRUE(IsRefused<QuestLimitRecoveryDescriptor>({.quest_id = kLimitedQuest}));
  EXPECT_EQ(Held(kHourglass), 8);
}

}  // namespace
}  // namespace sandbox
