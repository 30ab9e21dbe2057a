// A friend's feed of experience items, the release of her level cap, her wild release and her rank, as rules and as
// commands.
#include "sandbox/rules/chara_grow.h"

#include <gtest/gtest.h>

#include "data/item/item_def.h"
#include "net/protocol/chara.h"
#include "sandbox/rules/holdings.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

// Level n + 1 begins at totals[n]: 0, 100, 300, 600.
const std::vector<std::int64_t> kTotals = {0, 100, 300, 600};

// The roll runs from 0 to 99, and the cases sit on both sides of each edge. Rolls 0 and 1 double
// the experience, 2 to 11 give half again, and the rest give it plain. For a base of 100 that is
// 200, 150 and 100.
TEST(CharaGrowRulesTest, TheDrawDoublesTwiceInAHundredAndGivesHalfAgainTenTimes) {
  struct Case {
    int roll;
    FeedSuccess success;
    std::int64_t exp;
  };
  for (const Case c :
       {Case{0, FeedSuccess::kGreat, 200}, Case{1, FeedSuccess::kGreat, 200}, Case{2, FeedSuccess::kGood, 150},
        Case{11, FeedSuccess::kGood, 150}, Case{12, FeedSuccess::kNormal, 100}, Case{99, FeedSuccess::kNormal, 100}}) {
    EXPECT_EQ(FeedSuccessOf(c.roll), c.success) << c.roll;
    EXPECT_EQ(ScaledExp(100, FeedSuccessOf(c.roll)), c.exp) << c.roll;
  }
}

// EatFeed takes units one at a time in list order and stops once the total reaches the start of
// the cap level. The unit that crosses the cap is eaten and paid for in full, but its surplus
// experience is lost. In the last case 50 + 120 = 170 is cut to 100, one unit is charged 10 coins,
// and `returned` reports that the rest stay with the player.
TEST(CharaGrowRulesTest, UnitsAreEatenInOrderUntilTheCapAndTheRestComeBack) {
  const std::vector<FeedUnit> feed = {{.itemId = 1, .count = 2, .expPerUnit = 120, .coinsPerUnit = 10},
                                      {.itemId = 2, .count = 3, .expPerUnit = 50, .coinsPerUnit = 4}};
  struct Case {
    int cap;
    std::int64_t start;
    std::vector<int> eaten;
    std::int64_t coins;
    std::int64_t total;
    int level;
    bool returned;
  };
  for (const Case& c : {
           // Room for all: 240 + 150 from 0 reach level 3.
           Case{4, 0, {2, 3}, 32, 390, 3, false},
           // Level 3 is the cap: the second unit reaches 240, the first of the others 290, the next 340 at level 3.
           Case{3, 0, {2, 2}, 28, 300, 3, true},
           // The first unit alone passes the cap of level 2: the total stops where level 2 begins.
           Case{2, 50, {1, 0}, 10, 100, 2, true},
       }) {
    // The totals table is indexed by level less one, so a cap of 3 stops the total at kTotals[2] =
    // 300. The draw is fixed at kNormal here to keep the sums plain.
    const FeedOutcome outcome = EatFeed(kTotals, c.cap, c.start, feed, FeedSuccess::kNormal);
    EXPECT_EQ(outcome.eaten, c.eaten) << c.cap;
    EXPECT_EQ(outcome.coins, c.coins) << c.cap;
    EXPECT_EQ(outcome.total, c.total) << c.cap;
    EXPECT_EQ(outcome.level, c.level) << c.cap;
    EXPECT_EQ(outcome.returned, c.returned) << c.cap;
  }
  // A great success doubles each unit before the cap is judged.
  const FeedOutcome great = EatFeed(kTotals, 3, 0, feed, FeedSuccess::kGreat);
  // Doubled, the first item gives 240 a unit. One unit leaves her at 240, below the 300 of level
  // 3, and the second takes her to 480, which is cut to 300. No unit of the second item is
  // touched.
  EXPECT_EQ(great.eaten, (std::vector<int>{2, 0}));
  EXPECT_EQ(great.total, 300);
}

// Positions count from 0 to 5. A release is judged as a whole: one bad position refuses it all,
// even when the others could be filled. With a step-up, the slots already filled and those named
// must together make all six, and the flags that come back are then all clear, ready for the next
// stage.
TEST(CharaGrowRulesTest, AReleaseFillsOpenSlotsOnceAndAStepUpNeedsThemAll) {
  const std::vector<bool> none(6, false);
  const std::vector<bool> allButLast = {true, true, true, true, true, false};
  struct Case {
    std::vector<bool> flags;
    std::vector<int> positions;
    bool stepUp;
    bool refused;
    std::vector<bool> after;
    bool stepsUp;
  };
  for (const Case& c : {
           Case{none, {2}, false, false, {false, false, true, false, false, false}, false},
           Case{none, {0, 3}, false, false, {true, false, false, true, false, false}, false},
           Case{none, {}, false, true, none, false},   // Nothing named and no step-up.
           Case{none, {6}, false, true, none, false},  // No seventh slot.
           Case{none, {-1}, false, true, none, false},
           Case{none, {1, 1}, false, true, none, false},  // The same slot twice.
           Case{allButLast, {4}, false, true, none, false},
           Case{none, {0, 1, 2, 3, 4}, true, true, none, false},  // One slot would stay open.
           Case{none, {0, 1, 2, 3, 4, 5}, true, false, none, true},
           Case{allButLast, {5}, true, false, none, true},
           Case{std::vector<bool>(6, true), {}, true, false, none, true},
       }) {
    const WildReleaseOutcome outcome = ReleaseWildSlots(c.flags, c.positions, c.stepUp);
    // A null refusal means the release was accepted. The other fields of the outcome are compared
    // only in that case, so `after` and `stepsUp` in the refused rows are placeholders.
    EXPECT_EQ(outcome.refusal != nullptr, c.refused) << c.positions.size();
    if (c.refused) continue;
    EXPECT_EQ(outcome.flags, c.after) << c.positions.size();
    EXPECT_EQ(outcome.stepsUp, c.stepsUp) << c.positions.size();
  }
}

constexpr int kScout = 1;
constexpr int kBun = 13001;       // 100 experience for 50 coins.
constexpr int kRedDango = 13011;  // 400, or 600 for a red friend, for 160.
constexpr int kBlueDango = 13012;
constexpr int kStarDew = 17301;
// Her stage 0: slots of 14001, 14002, 14003, 14001, 14002 and 14003, two each, 500 coins a slot; three each and 2000
// coins at stage 1.
constexpr int kClaw = 14001;
// The endpoint tests expect 60 of these for rank 4 and 100 for rank 5.
constexpr int kSmallGem = 10001;     // Her own rank item.
constexpr int kStarCostume = 72001;  // Hers from ★4.
constexpr int kBoardStone = 15001;

// Each endpoint test starts from a freshly registered account. The helpers write the stored
// account directly through Apply, so a test can put her in a state without playing up to it, and
// then send the real command and read the result back from the store.
class CharaGrowEndpointTest : public SandboxTest {
 protected:
  CharaGrowEndpointTest() { Register(); }

  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
  // Returns a copy read from the store at that moment. A copy kept before a command is therefore a
  // snapshot to compare with, and a later call is needed to see what the command changed.
  Chara Scout() const {
    return FirstWhere(Stored().holdings.charas, [](const Chara& c) { return c.chara_id == kScout; });
  }
  void Give(int itemId, int count) {
    Apply([&](Call& call) { Grant(call, itemId, count); });
  }
  // Sets the three fields without any of the rules of the commands, and leaves her experience as
  // it was. A test that needs level and experience to agree must set `exp` itself.
  void SetScout(int rank, int level, int limitOverNum) {
    Apply([&](Call& call) {
      Chara& chara = OwnedChara(call, kScout);
      chara.rank = rank;
      chara.level = level;
      chara.limit_over_num = limitOverNum;
    });
  }
  // The six slots are separate fields, so a table of pointers maps a slot's index to its field.
  // All flags are cleared first, so `filled` is the complete state and not an addition. A slot
  // outside 0 to 5 would index past the table.
  void SetPromotion(int promoteNum, std::vector<int> filled) {
    Apply([&](Call& call) {
      Chara& chara = OwnedChara(call, kScout);
      chara.promote_num = promoteNum;
      int* const flags[] = {&chara.promote_flag00, &chara.promote_flag01, &chara.promote_flag02,
                            &chara.promote_flag03, &chara.promote_flag04, &chara.promote_flag05};
      for (int* flag : flags) *flag = 0;
      for (const int slot : filled) *flags[slot] = 1;
    });
  }
  // `step` must be the stage she is at now, not the one to reach, and the positions count from 0.
  // A step-up may come with an empty list when every slot is filled already.
  static CharaWildRelRequest Release(int step, std::vector<int> positions, bool stepUp = false) {
    return {.chara_id = kScout,
            .promote_step = step,
            .promote_pos_num = std::move(positions),
            .is_promoteup_action = stepUp ? 1 : 0};
  }
  static CharaLevelUpRequest Feed(int itemId, int count) {
    return {.chara_id = kScout, .use_items = {{.use_item_id = itemId, .use_item_num = count}}};
  }
};

TEST_F(CharaGrowEndpointTest, AFeedChargesItsUnitsAndCoinsAndRaisesHerLevel) {
  Give(kBun, 10);
  const int coins = Held(ItemDef::ITEM_ID_T_COIN);
  const Chara before = Scout();
  const auto answer = Send<CharaLevelUpDescriptor>(Feed(kBun, 2));
  EXPECT_EQ(Held(kBun), 8);
  EXPECT_EQ(Held(ItemDef::ITEM_ID_T_COIN), coins - 100);
  // The draw is random here, so two buns may give 200, 300 or 400 experience and only the lower
  // bound is certain. The coins do not depend on the draw: 2 units at 50 are 100.
  EXPECT_GE(Scout().exp, before.exp + 200);
  EXPECT_EQ(answer.level_result.chara_id, kScout);
  // The answer must tell the same level and experience that were stored, since the client shows
  // the one and later commands go by the other.
  EXPECT_EQ(answer.level_result.level, Scout().level);
  EXPECT_EQ(answer.level_result.exp, Scout().exp);
  EXPECT_EQ(answer.level_result.returnitem, 0);
  EXPECT_GT(Scout().level, before.level);
}

// An experience item of her own attribute counts its attribute experience, any other its plain experience.
TEST_F(CharaGrowEndpointTest, HerOwnAttributesItemCountsItsAttributeExperience) {
  const struct {
    int itemId;
    std::int64_t exp;
  } cases[] = {
      {kRedDango, 600},  // Hers: she is red.
      {kBlueDango, 400},
      {kBun, 100},  // Of no attribute.
  };
  // Her level and experience are reset for each item, so the experience in the answer is that of
  // the one unit fed and nothing is cut off by the cap.
  for (const auto& c : cases) {
    SetScout(6, 1, 0);  // Far below her cap.
    Apply([](Call& call) { OwnedChara(call, kScout).exp = 0; });
    Give(c.itemId, 1);
    const auto answer = Send<CharaLevelUpDescriptor>(Feed(c.itemId, 1));
    // The answer tells which success was drawn, so the expected amount is worked out from it
    // instead of fixing the draw. A red dango on a good success, for example, must give 600 and
    // half again, which is 900.
    const auto success = static_cast<FeedSuccess>(answer.level_result.success_status);
    EXPECT_EQ(answer.level_result.exp, ScaledExp(c.exp, success)) << c.itemId;
    EXPECT_EQ(Scout().exp, answer.level_result.exp) << c.itemId;
  }
}

// Each request breaks one rule, and the closing checks on buns and experience cover all of them
// together. A refusal that had charged or fed anything on its way would show there.
TEST_F(CharaGrowEndpointTest, AFeedIsRefusedAtTheCapAndForWhatSheCannotPayAndChargesNothing) {
  Give(kBun, 3);
  const Chara before = Scout();
  EXPECT_TRUE(IsRefused<CharaLevelUpDescriptor>(Feed(kBun, 4)));  // Three held.
  EXPECT_TRUE(IsRefused<CharaLevelUpDescriptor>(Feed(kBun, 0)));
  EXPECT_TRUE(IsRefused<CharaLevelUpDescriptor>(Feed(14001, 1)));                             // Not an experience item.
  EXPECT_TRUE(IsRefused<CharaLevelUpDescriptor>({.chara_id = 2, .use_items = {{kBun, 1}}}));  // Not hers.
  // A feed that names no item at all is refused too.
  EXPECT_TRUE(IsRefused<CharaLevelUpDescriptor>({.chara_id = kScout}));
  // Leaves 49 coins, one less than a single bun costs, to test the price at its edge.
  Apply([](Call& call) {
    Charge(call, ItemDef::ITEM_ID_T_COIN, CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN) - 49);
  });
  // 50 coins a bun; the refusal tells the player what she is short of.
  const Response shortOfCoins = Deliver(Compose<CharaLevelUpDescriptor>(Feed(kBun, 1)));
  // An assertion and not an expectation, because the next line follows the error pointer, which an
  // accepted feed would not have set.
  ASSERT_TRUE(shortOfCoins.IsError());
  EXPECT_THAT(shortOfCoins.error_code->msg, testing::HasSubstr("金幣不足"));
  // Coins are given back before she is put at her cap, so that the next refusal can come only from
  // the cap and not from the price.
  Give(ItemDef::ITEM_ID_T_COIN, 1000);
  SetScout(1, 30, 0);  // Her cap at ★1.
  EXPECT_TRUE(IsRefused<CharaLevelUpDescriptor>(Feed(kBun, 1)));
  EXPECT_EQ(Held(kBun), 3);
  EXPECT_EQ(Scout().exp, before.exp);
}

// Coins to the last one pay for a feed.
TEST_F(CharaGrowEndpointTest, ExactlyEnoughCoinsPayForAFeed) {
  Give(kBun, 1);
  // Leaves exactly 50 coins, the price of one bun. Together with the refusal at 49 in the test
  // before, this pins the comparison: a balance equal to the price is enough.
  Apply([](Call& call) {
    Charge(call, ItemDef::ITEM_ID_T_COIN, CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN) - 50);
  });
  const Chara before = Scout();
  Send<CharaLevelUpDescriptor>(Feed(kBun, 1));
  EXPECT_EQ(Held(ItemDef::ITEM_ID_T_COIN), 0);
  EXPECT_EQ(Held(kBun), 0);
  EXPECT_GT(Scout().exp, before.exp);
}

TEST_F(CharaGrowEndpointTest, UnitsPastTheCapAreNotEatenAndTheAnswerSaysSo) {
  // Fifty dangos cost 8000 coins at 160 each, so the coins given cover the whole feed and only the
  // cap can stop it.
  Give(kRedDango, 50);
  Give(ItemDef::ITEM_ID_T_COIN, 100000);
  SetScout(1, 29, 0);
  const auto answer = Send<CharaLevelUpDescriptor>(Feed(kRedDango, 50));
  EXPECT_EQ(answer.level_result.level, 30);
  EXPECT_EQ(answer.level_result.returnitem, 1);
  // How many are eaten depends on the draw, so the test asks only that some are left.
  EXPECT_GT(Held(kRedDango), 0);
}

// A release needs rank 6, a level equal to her present cap and fewer than three releases so far.
// Dew and coins are plentiful from the start, so each refusal comes from her rank, level or
// releases and not from the price.
TEST_F(CharaGrowEndpointTest, TheCapIsReleasedAtTheTopRankThreeTimesForItsDewAndCoins) {
  Give(kStarDew, 6);
  Give(ItemDef::ITEM_ID_T_COIN, 300000);
  SetScout(5, 70, 0);
  EXPECT_TRUE(IsRefused<CharaLimitLevelUpDescriptor>({.chara_id = kScout}));  // Below ★6.
  SetScout(6, 79, 0);
  EXPECT_TRUE(IsRefused<CharaLimitLevelUpDescriptor>({.chara_id = kScout}));  // Below her cap of 80.
  SetScout(6, 80, 0);
  const int coins = Held(ItemDef::ITEM_ID_T_COIN);
  Send<CharaLimitLevelUpDescriptor>({.chara_id = kScout});
  EXPECT_EQ(Scout().limit_over_num, 1);
  // One dew of the six is spent. The two refused requests before it took none.
  EXPECT_EQ(Held(kStarDew), 5);
  EXPECT_EQ(Held(ItemDef::ITEM_ID_T_COIN), coins - 50000);
  // Not yet at the new cap of 83.
  EXPECT_TRUE(IsRefused<CharaLimitLevelUpDescriptor>({.chara_id = kScout}));
  // Level 89 is her cap after three releases, so she meets the level rule here and the refusal
  // rests on the count alone.
  SetScout(6, 89, 3);
  EXPECT_TRUE(IsRefused<CharaLimitLevelUpDescriptor>({.chara_id = kScout}));  // All three released.
}

TEST_F(CharaGrowEndpointTest, AWildReleasePaysEachSlotsItemAndCoinsAndFillsIt) {
  Give(kClaw, 10);
  Give(14002, 10);
  Give(ItemDef::ITEM_ID_T_COIN, 10000);
  SetPromotion(0, {});
  // The balances are read after the gifts and compared as differences, so whatever a new account
  // starts with does not matter.
  const int coins = Held(ItemDef::ITEM_ID_T_COIN);
  const int claws = Held(kClaw);
  const int fangs = Held(14002);
  const auto answer = Send<CharaWildRelDescriptor>(Release(0, {0, 1}));
  EXPECT_EQ(Held(kClaw), claws - 2);
  EXPECT_EQ(Held(14002), fangs - 2);
  // Two slots at 500 coins each. The slots take different items, so each item falls by only two.
  EXPECT_EQ(Held(ItemDef::ITEM_ID_T_COIN), coins - 1000);
  EXPECT_EQ(Scout().promote_flag00, 1);
  EXPECT_EQ(Scout().promote_flag01, 1);
  // Filling slots without asking for a step-up leaves her stage as it is.
  EXPECT_EQ(Scout().promote_num, 0);
  EXPECT_EQ(answer.wild_result.promote_flag01, 1);
}

// Each slot released alone is told, and kept, in its own place and in no other.
TEST_F(CharaGrowEndpointTest, EachReleasedSlotIsToldAndKeptInItsOwnPlace) {
  constexpr int kSlots = 6;
  // The other tests release slots in groups, where two swapped fields could go unnoticed. One slot
  // at a time, with the other five checked to be 0, shows a mix-up in either the answer or the
  // store.
  for (int slot = 0; slot < kSlots; ++slot) {
    SCOPED_TRACE(fmt::format("slot {}", slot));
    // Two of each item and 500 coins pay for any one slot of stage 0, so the loop needs no table
    // of which slot takes what.
    for (const int item : {kClaw, 14002, 14003}) Give(item, 2);
    Give(ItemDef::ITEM_ID_T_COIN, 500);
    // Clears the slot filled in the round before, which would otherwise show up as a second 1.
    SetPromotion(0, {});
    const WildResult told = Send<CharaWildRelDescriptor>(Release(0, {slot})).wild_result;
    const Chara kept = Scout();
    std::vector<int> wanted(kSlots, 0);
    wanted.at(slot) = 1;
    EXPECT_EQ((std::vector{told.promote_flag00, told.promote_flag01, told.promote_flag02, told.promote_flag03,
                           told.promote_flag04, told.promote_flag05}),
              wanted);
    EXPECT_EQ((std::vector{kept.promote_flag00, kept.promote_flag01, kept.promote_flag02, kept.promote_flag03,
                           kept.promote_flag04, kept.promote_flag05}),
              wanted);
  }
}

TEST_F(CharaGrowEndpointTest, AStepUpFillsTheLastSlotsAndRaisesHerStageWithItsSlotsEmpty) {
  for (const int item : {14001, 14002, 14003}) Give(item, 10);
  Give(ItemDef::ITEM_ID_T_COIN, 10000);
  SetPromotion(0, {0, 1, 2, 3});
  // Slots 0 to 3 are filled beforehand, so naming 4 and 5 completes the six and the step-up is
  // allowed in the same request. The flags then belong to the new stage, which is why slot 4 reads
  // 0 although it was just paid for.
  Send<CharaWildRelDescriptor>(Release(0, {4, 5}, true));
  EXPECT_EQ(Scout().promote_num, 1);
  EXPECT_EQ(Scout().promote_flag04, 0);
  // Every slot already filled: the step-up alone, for nothing.
  SetPromotion(1, {0, 1, 2, 3, 4, 5});
  const int coins = Held(ItemDef::ITEM_ID_T_COIN);
  Send<CharaWildRelDescriptor>(Release(1, {}, true));
  EXPECT_EQ(Scout().promote_num, 2);
  EXPECT_EQ(Held(ItemDef::ITEM_ID_T_COIN), coins);
}

TEST_F(CharaGrowEndpointTest, AWildReleaseIsRefusedForEveryFaultAndChargesNothing) {
  // Removes the claws of a new account first, so that the two given next are all she has: one
  // short of the three that a slot takes at stage 1.
  Apply([](Call& call) { Charge(call, kClaw, CountOf(call.GetHoldings(), kClaw)); });
  Give(kClaw, 2);  // Three a slot at her second stage.
  Give(14002, 10);
  Give(14003, 10);
  SetPromotion(1, {1});
  const int coins = Held(ItemDef::ITEM_ID_T_COIN);
  const int fangs = Held(14002);
  EXPECT_TRUE(IsRefused<CharaWildRelDescriptor>(Release(0, {2})));        // Not her stage.
  EXPECT_TRUE(IsRefused<CharaWildRelDescriptor>(Release(1, {1})));        // Filled already.
  EXPECT_TRUE(IsRefused<CharaWildRelDescriptor>(Release(1, {4, 4})));     // The same slot twice.
  EXPECT_TRUE(IsRefused<CharaWildRelDescriptor>(Release(1, {})));         // Nothing named.
  EXPECT_TRUE(IsRefused<CharaWildRelDescriptor>(Release(1, {0})));        // Two claws of three.
  // Slot 1 is filled and slot 4 is named, which leaves 0, 2, 3 and 5 open, so the step-up is
  // refused along with the slot.
  EXPECT_TRUE(IsRefused<CharaWildRelDescriptor>(Release(1, {4}, true)));  // Slots stay open.
  EXPECT_TRUE(IsRefused<CharaWildRelDescriptor>({.chara_id = 2, .promote_step = 0, .promote_pos_num = {0}}));
  // Empties the purse while the material for slot 4 is still at hand, so that only the coins are
  // missing.
  Apply(
      [](Call& call) { Charge(call, ItemDef::ITEM_ID_T_COIN, CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN)); });
  EXPECT_TRUE(IsRefused<CharaWildRelDescriptor>(Release(1, {4})));  // No coins.
  // Restores the recorded balance. This keeps the last refusal from being about coins and lets the
  // final check compare with the amount at the start.
  Give(ItemDef::ITEM_ID_T_COIN, coins);
  // The stages that can be released are 0 to 3, so a `promote_num` of 4 means that none is left.
  SetPromotion(4, {});
  EXPECT_TRUE(IsRefused<CharaWildRelDescriptor>(Release(4, {0})));  // Every stage done.
  EXPECT_EQ(Held(kClaw), 2);
  EXPECT_EQ(Held(14002), fangs);
  EXPECT_EQ(Held(ItemDef::ITEM_ID_T_COIN), coins);
}

TEST_F(CharaGrowEndpointTest, ARankUpPaysItsGemsAndCoinsAndBringsTheCostumeOfTheNewRank) {
  Give(kSmallGem, 160);  // 60 for ★4, 100 for ★5.
  Give(ItemDef::ITEM_ID_T_COIN, 200000);
  SetScout(3, 40, 0);
  const int coins = Held(ItemDef::ITEM_ID_T_COIN);
  const int stones = Held(kBoardStone);
  Send<CharaRankUpDescriptor>({.chara_id = kScout, .target_rank = 4});
  EXPECT_EQ(Scout().rank, 4);
  EXPECT_EQ(Held(kSmallGem), 100);
  EXPECT_EQ(Held(ItemDef::ITEM_ID_T_COIN), coins - 45000);
  EXPECT_TRUE(Contains(Scout().clothes_list, kStarCostume));
  // The costume is recorded twice, in her own list of clothes and as an item among the holdings,
  // and the rank-up must write both.
  EXPECT_EQ(Held(kStarCostume), 1);
  EXPECT_GT(Held(kBoardStone), stones);
  // ★5 brings no costume of hers.
  const std::size_t costumes = Scout().clothes_list.size();
  // The 100 gems left from the first rank-up are exactly the price of this one.
  Send<CharaRankUpDescriptor>({.chara_id = kScout, .target_rank = 5});
  EXPECT_EQ(Scout().clothes_list.size(), costumes);
}

TEST_F(CharaGrowEndpointTest, ARankUpIsRefusedForEveryFaultAndChargesNothing) {
  Give(kSmallGem, 59);
  Give(ItemDef::ITEM_ID_T_COIN, 100000);
  SetScout(3, 40, 0);
  const int coins = Held(ItemDef::ITEM_ID_T_COIN);
  EXPECT_TRUE(IsRefused<CharaRankUpDescriptor>({.chara_id = kScout, .target_rank = 4}));  // 59 of 60 gems.
  // Supplies the missing gem, so the refusals that follow cannot be put down to the gems. The same
  // 60 must still be there at the end.
  Give(kSmallGem, 1);
  EXPECT_TRUE(IsRefused<CharaRankUpDescriptor>({.chara_id = kScout, .target_rank = 5}));  // Not the next.
  EXPECT_TRUE(IsRefused<CharaRankUpDescriptor>({.chara_id = kScout, .target_rank = 3}));
  EXPECT_TRUE(IsRefused<CharaRankUpDescriptor>({.chara_id = 2, .target_rank = 4}));  // Not hers.
  // Leaves 44999 coins, one short of the price.
  Apply([](Call& call) {
    Charge(call, ItemDef::ITEM_ID_T_COIN, CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN) - 44999);
  });
  EXPECT_TRUE(IsRefused<CharaRankUpDescriptor>({.chara_id = kScout, .target_rank = 4}));  // 45000 coins.
  // Gives back what was taken, so the balance is `coins` again and the last check shows that no
  // refusal charged anything.
  Give(ItemDef::ITEM_ID_T_COIN, coins - 44999);
  SetScout(6, 80, 0);
  EXPECT_TRUE(IsRefused<CharaRankUpDescriptor>({.chara_id = kScout, .target_rank = 7}));  // At the top.
  EXPECT_EQ(Held(kSmallGem), 60);
  EXPECT_EQ(Held(ItemDef::ITEM_ID_T_COIN), coins);
  EXPECT_EQ(Scout().rank, 6);
  // Her rank was set directly in the store, without the command, so she must not own the costume
  // that a real rank-up to 4 brings.
  EXPECT_FALSE(Contains(Scout().clothes_list, kStarCostume));
}

TEST_F(CharaGrowEndpointTest, ARepeatedReleaseOrRankUpIsAnsweredAgainAndChargedOnce) {
  Give(kSmallGem, 60);
  Give(ItemDef::ITEM_ID_T_COIN, 100000);
  SetScout(3, 40, 0);
  SetPromotion(0, {});
  const int coins = Held(ItemDef::ITEM_ID_T_COIN);
  const int claws = Held(kClaw);
  // A client that lost the answer sends the very same request again.
  const Message release = Compose<CharaWildRelDescriptor>(Release(0, {0}));
  EXPECT_FALSE(Deliver(release).IsError());
  EXPECT_FALSE(Deliver(release).IsError());
  const Message rankUp = Compose<CharaRankUpDescriptor>({.chara_id = kScout, .target_rank = 4});
  EXPECT_FALSE(Deliver(rankUp).IsError());
  EXPECT_FALSE(Deliver(rankUp).IsError());
  EXPECT_EQ(Held(kClaw), claws - 2);
  // The gems covered a single rank-up exactly, and the coins below fall by one slot and one
  // rank-up only.
  EXPECT_EQ(Held(kSmallGem), 0);
  EXPECT_EQ(Held(ItemDef::ITEM_ID_T_COIN), coins - 500 - 45000);
  EXPECT_EQ(Scout().rank, 4);
}

}  // namespace
}  // namespace sandbox
