/*
 * Sends purchases through the server as a client's messages and reads the effect back from two
 * sides: the stored account's holdings and the purchase count in the shop's list. Every test
 * begins with a newly registered account that was granted 100,000 coins, and states its charges as
 * differences from the balance noted then. The cases cover charging, the daily limit, refusals,
 * quest locks, clothes already owned and a repeated request.
 */
#include "net/protocol/shop.h"

#include "data/item/item_def.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/quests.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr int kCoin = ItemDef::ITEM_ID_T_COIN;
constexpr int kClothCoin = ItemDef::ITEM_ID_CLOTH_COIN;
// Goods of the general store: rice balls 10 a day for 800 coins, acorns without a limit for 300, a juice behind a
// quest, the festival clothes of friend 22 for 6000.
constexpr int kRiceBalls = 3001;
constexpr int kRiceBall = 13002;
constexpr int kAcorns = 3002;
constexpr int kAcorn = 14001;
constexpr int kLockedJuice = 3023;
constexpr int kLockingQuest = 10010303;
constexpr int kClothes = 3024;
constexpr int kClothesItem = 71022;
// Given for each piece bought while the clothes are already owned.
constexpr int kClothesCoins = 50;
// A goods of a shop that is never open.
constexpr int kUnknownGoods = 999999;

class ShopTest : public SandboxTest {
 protected:
  // The order matters: the grant opens the stored account, which exists once it is registered, and
  // the balance is read after the grant is committed.
  ShopTest() {
    Register();
    Apply([](Call& call) { Grant(call, kCoin, 100'000); });
    coins = Held(kCoin);
  }

  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
  // Sends a request of its own, with the next number, so it must not come between a message and
  // its retry. The -1 matches no count that a test expects.
  int Counted(int goodsId) {
    for (const ShopItemInfo& info : Send<ShopListDescriptor>().infoList) {
      if (info.goodsId == goodsId) return info.changeNum;
    }
    ADD_FAILURE() << goodsId << " is not listed";
    return -1;
  }

  int coins = 0;
};

TEST_F(ShopTest, AnExchangeChargesAndGrantsForEachPurchaseAndCountsThem) {
  const int riceBalls = Held(kRiceBall);
  Send<ShopBuyDescriptor>({.goodsId = kRiceBalls, .goodsNum = 3});
  EXPECT_EQ(Held(kCoin), coins - 3 * 800);
  EXPECT_EQ(Held(kRiceBall), riceBalls + 3);
  EXPECT_EQ(Counted(kRiceBalls), 3);
  Send<ShopBuyDescriptor>({.goodsId = kRiceBalls, .goodsNum = 7});
  EXPECT_EQ(Counted(kRiceBalls), 10);
}

TEST_F(ShopTest, TheDaysLimitIsKeptAndStartsAnewTheNextDay) {
  Send<ShopBuyDescriptor>({.goodsId = kRiceBalls, .goodsNum = 9});
  // 9 + 2 = 11 is above the limit of 10, and the purchase is refused whole: the one that would
  // still fit is not sold.
  EXPECT_TRUE(IsRefused<ShopBuyDescriptor>({.goodsId = kRiceBalls, .goodsNum = 2}));
  EXPECT_EQ(Counted(kRiceBalls), 9);
  clock.Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(Counted(kRiceBalls), 0);
  Send<ShopBuyDescriptor>({.goodsId = kRiceBalls, .goodsNum = 10});
  EXPECT_EQ(Counted(kRiceBalls), 10);
}

TEST_F(ShopTest, RefusalsChangeNothing) {
  constexpr int kAcornsHeld = 9990;
  // Tops the acorns up to exactly 9990, whatever the account began with. The last case then asks
  // for 10, which would make 10,000, one above the stack; their 3,000 coins are at hand, so the
  // price is not what refuses it.
  Apply([](Call& call) { Grant(call, kAcorn, kAcornsHeld - CountOf(call.GetHoldings(), kAcorn)); });
  const struct {
    const char* what;
    int goodsId;
    int goodsNum;
  } cases[] = {
      {"no count", kAcorns, 0},
      {"a count below 0", kAcorns, -2},
      {"goods that are not offered", kUnknownGoods, 1},
      {"goods behind a quest not cleared", kLockedJuice, 1},
      {"more than a stack holds", kAcorns, 9999 - kAcornsHeld + 1},
  };
  for (const auto& [what, goodsId, goodsNum] : cases) {
    EXPECT_TRUE(IsRefused<ShopBuyDescriptor>({.goodsId = goodsId, .goodsNum = goodsNum})) << what;
    EXPECT_EQ(Held(kCoin), coins) << what;
  }
  // Leaves 500 coins, enough for one acorn at 300 but not for two at 600. It comes after the loop,
  // which compares with the full balance.
  Apply([](Call& call) { Charge(call, kCoin, CountOf(call.GetHoldings(), kCoin) - 500); });
  EXPECT_TRUE(IsRefused<ShopBuyDescriptor>({.goodsId = kAcorns, .goodsNum = 2})) << "more than the coins pay for";
  EXPECT_EQ(Held(kCoin), 500);
  EXPECT_EQ(Held(kAcorn), kAcornsHeld);
  EXPECT_EQ(Counted(kAcorns), 0);
}

TEST_F(ShopTest, LockedGoodsAreListedAndOpenOnceTheQuestIsCleared) {
  // A count of 0 also shows that the goods are listed, since unlisted goods would fail here with
  // -1.
  EXPECT_EQ(Counted(kLockedJuice), 0);
  // The first chapter's quests, each opening the next, up to the one that unlocks the juice.
  for (const int questId :
       {10010101, 10010102, 10010103, 10010201, 10010202, 10010203, 10010301, 10010302, kLockingQuest}) {
    // Each clear is committed by its own call, so the next quest finds the one before it stored.
    Apply([questId](Call& call) { RecordClear(call, questId, 0); });
  }
  Send<ShopBuyDescriptor>({.goodsId = kLockedJuice, .goodsNum = 1});
  EXPECT_EQ(Counted(kLockedJuice), 1);
}

TEST_F(ShopTest, OwnedClothesComeAsClothesCoins) {
  // Two pieces are refused while none is owned; after the first is bought, the same request passes
  // and turns both into coins, 2 * 50 = 100.
  EXPECT_TRUE(IsRefused<ShopBuyDescriptor>({.goodsId = kClothes, .goodsNum = 2}));
  Send<ShopBuyDescriptor>({.goodsId = kClothes, .goodsNum = 1});
  EXPECT_EQ(Held(kClothesItem), 1);
  EXPECT_EQ(Held(kClothCoin), 0);
  Send<ShopBuyDescriptor>({.goodsId = kClothes, .goodsNum = 2});
  EXPECT_EQ(Held(kClothesItem), 1);
  EXPECT_EQ(Held(kClothCoin), 2 * kClothesCoins);
}

TEST_F(ShopTest, AnExchangeSentAgainIsAnsweredAsBeforeAndChargedOnce) {
  const int riceBalls = Held(kRiceBall);
  // A client that lost the answer sends the very same request again.
  const Message buy = Compose<ShopBuyDescriptor>({.goodsId = kRiceBalls, .goodsNum = 3});
  const Reply first = server->Answer(buy);
  // Follows at once, as a retry must: after another request the same number would be refused as
  // played again.
  const Reply again = server->Answer(buy);
  EXPECT_EQ(again.status, Reply::kOk);
  EXPECT_EQ(again.body, first.body);
  EXPECT_EQ(Held(kCoin), coins - 3 * 800);
  EXPECT_EQ(Held(kRiceBall), riceBalls + 3);
  EXPECT_EQ(Counted(kRiceBalls), 3);
  // Seven more are the day's limit, which the retry did not use up.
  Send<ShopBuyDescriptor>({.goodsId = kRiceBalls, .goodsNum = 7});
  EXPECT_EQ(Counted(kRiceBalls), 10);
}

}  // namespace
}  // namespace sandbox
