#include "sandbox/rules/recoveries.h"

#include "data/item/item_def.h"
#include "data/mst/mst_quest.h"
#include "net/protocol/player.h"
#include "net/protocol/quest.h"
#include "sandbox/rules/holdings.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using ItemDef::ITEM_ID_STONE_CHARGE;
using ItemDef::ITEM_ID_STONE_FREE;
using ItemDef::ITEM_ID_STONE_UNION;

constexpr int kSmallJuice = 31001;
constexpr int kAcorn = 14001;
constexpr int kStaminaCategory = 1;
constexpr int kStonesForABar = 5;
constexpr int kRankLimit = 30;
constexpr int kFirstQuest = 10010101;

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
  EXPECT_EQ(RestPlays(0, 7), kUnlimited);
  EXPECT_EQ(RestPlays(3, 1), 2);
  EXPECT_EQ(RestPlays(3, 5), 0);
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
  void Prepare(int stamina, int secondsAgo, int juices, int freeStones, int paidStones) {
    Apply([&](Call& call) {
      call.GetHoldings().player.stamina = stamina;
      call.GetHoldings().player.stamina_updated_at = call.now - secondsAgo;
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
  EXPECT_EQ(Stored().holdings.player.stamina_updated_at, before + 600);
  EXPECT_EQ(Held(kSmallJuice), 3);
  ASSERT_TRUE(answer.assets.player_info);
  EXPECT_EQ(answer.assets.player_info->stamina, 46);
}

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

TEST_F(RecoveryTest, ASkipOrAPlayRecoveryThatTheQuestDoesNotAllowChangesNothing) {
  const Account before = Stored();
  EXPECT_TRUE(IsRefused<QuestSkipDescriptor>({.quest_id = kFirstQuest, .deck_id = 1, .skip_num = 1}));
  EXPECT_TRUE(IsRefused<QuestSkipDescriptor>({.quest_id = 99999999, .deck_id = 1, .skip_num = 1}));
  EXPECT_TRUE(IsRefused<QuestLimitRecoveryDescriptor>({.quest_id = kFirstQuest}));
  EXPECT_EQ(ToJson(Stored().holdings), ToJson(before.holdings));
  EXPECT_EQ(ToJson(Stored().quest), ToJson(before.quest));
}

}  // namespace
}  // namespace sandbox
