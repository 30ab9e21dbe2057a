// A friend's feed of experience items and the release of her level cap, as rules and as commands.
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
    const FeedOutcome outcome = EatFeed(kTotals, c.cap, c.start, feed, FeedSuccess::kNormal);
    EXPECT_EQ(outcome.eaten, c.eaten) << c.cap;
    EXPECT_EQ(outcome.coins, c.coins) << c.cap;
    EXPECT_EQ(outcome.total, c.total) << c.cap;
    EXPECT_EQ(outcome.level, c.level) << c.cap;
    EXPECT_EQ(outcome.returned, c.returned) << c.cap;
  }
  // A great success doubles each unit before the cap is judged.
  const FeedOutcome great = EatFeed(kTotals, 3, 0, feed, FeedSuccess::kGreat);
  EXPECT_EQ(great.eaten, (std::vector<int>{2, 0}));
  EXPECT_EQ(great.total, 300);
}

constexpr int kScout = 1;
constexpr int kBun = 13001;       // 100 experience for 50 coins.
constexpr int kRedDango = 13011;  // 400, or 600 for a red friend, for 160.
constexpr int kStarDew = 17301;

class CharaGrowEndpointTest : public SandboxTest {
 protected:
  CharaGrowEndpointTest() { Register(); }

  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
  Chara Scout() const {
    return FirstWhere(Stored().holdings.charas, [](const Chara& c) { return c.chara_id == kScout; });
  }
  void Give(int itemId, int count) {
    Apply([&](Call& call) { Grant(call, itemId, count); });
  }
  void SetScout(int rank, int level, int limitOverNum) {
    Apply([&](Call& call) {
      Chara& chara = OwnedChara(call, kScout);
      chara.rank = rank;
      chara.level = level;
      chara.limit_over_num = limitOverNum;
    });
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
  EXPECT_GE(Scout().exp, before.exp + 200);
  EXPECT_EQ(answer.level_result.chara_id, kScout);
  EXPECT_EQ(answer.level_result.level, Scout().level);
  EXPECT_EQ(answer.level_result.exp, Scout().exp);
  EXPECT_EQ(answer.level_result.returnitem, 0);
  EXPECT_GT(Scout().level, before.level);
}

TEST_F(CharaGrowEndpointTest, AFeedIsRefusedAtTheCapAndForWhatSheCannotPayAndChargesNothing) {
  Give(kBun, 3);
  const Chara before = Scout();
  EXPECT_TRUE(IsRefused<CharaLevelUpDescriptor>(Feed(kBun, 4)));  // Three held.
  EXPECT_TRUE(IsRefused<CharaLevelUpDescriptor>(Feed(kBun, 0)));
  EXPECT_TRUE(IsRefused<CharaLevelUpDescriptor>(Feed(14001, 1)));                             // Not an experience item.
  EXPECT_TRUE(IsRefused<CharaLevelUpDescriptor>({.chara_id = 2, .use_items = {{kBun, 1}}}));  // Not hers.
  EXPECT_TRUE(IsRefused<CharaLevelUpDescriptor>({.chara_id = kScout}));
  Apply([](Call& call) {
    Charge(call, ItemDef::ITEM_ID_T_COIN, CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN) - 49);
  });
  EXPECT_TRUE(IsRefused<CharaLevelUpDescriptor>(Feed(kBun, 1)));  // 50 coins a bun.
  Give(ItemDef::ITEM_ID_T_COIN, 1000);
  SetScout(1, 30, 0);  // Her cap at ★1.
  EXPECT_TRUE(IsRefused<CharaLevelUpDescriptor>(Feed(kBun, 1)));
  EXPECT_EQ(Held(kBun), 3);
  EXPECT_EQ(Scout().exp, before.exp);
}

TEST_F(CharaGrowEndpointTest, UnitsPastTheCapAreNotEatenAndTheAnswerSaysSo) {
  Give(kRedDango, 50);
  Give(ItemDef::ITEM_ID_T_COIN, 100000);
  SetScout(1, 29, 0);
  const auto answer = Send<CharaLevelUpDescriptor>(Feed(kRedDango, 50));
  EXPECT_EQ(answer.level_result.level, 30);
  EXPECT_EQ(answer.level_result.returnitem, 1);
  EXPECT_GT(Held(kRedDango), 0);
}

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
  EXPECT_EQ(Held(kStarDew), 5);
  EXPECT_EQ(Held(ItemDef::ITEM_ID_T_COIN), coins - 50000);
  // Not yet at the new cap of 83.
  EXPECT_TRUE(IsRefused<CharaLimitLevelUpDescriptor>({.chara_id = kScout}));
  SetScout(6, 89, 3);
  EXPECT_TRUE(IsRefused<CharaLimitLevelUpDescriptor>({.chara_id = kScout}));  // All three released.
}

}  // namespace
}  // namespace sandbox
