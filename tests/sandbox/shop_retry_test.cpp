// An exchange whose answer was lost is sent again as it was: the server answers it as it did and charges it once.
#include "data/item/item_def.h"
#include "net/protocol/shop.h"
#include "sandbox/rules/holdings.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr int kCoin = ItemDef::ITEM_ID_T_COIN;
// The general store's rice balls: 10 a day for 800 coins each.
constexpr int kRiceBalls = 3001;
constexpr int kRiceBall = 13002;
constexpr int kPrice = 800;

class ShopRetryTest : public SandboxTest {
 protected:
  ShopRetryTest() {
    Register();
    Apply([](Call& call) { Grant(call, kCoin, 100'000); });
  }

  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
  int Counted(int goodsId) {
    for (const ShopItemInfo& info : Send<ShopListDescriptor>().infoList) {
      if (info.goodsId == goodsId) return info.changeNum;
    }
    ADD_FAILURE() << goodsId << " is not listed";
    return -1;
  }
};

TEST_F(ShopRetryTest, AnExchangeSentAgainIsAnsweredAsBeforeAndChargedOnce) {
  const int coins = Held(kCoin);
  const int riceBalls = Held(kRiceBall);
  const Message buy = Compose<ShopBuyDescriptor>({.goodsId = kRiceBalls, .goodsNum = 3});
  const Reply first = server->Answer(buy);
  const Reply again = server->Answer(buy);
  EXPECT_EQ(again.status, Reply::kOk);
  EXPECT_EQ(again.body, first.body);
  EXPECT_EQ(Held(kCoin), coins - 3 * kPrice);
  EXPECT_EQ(Held(kRiceBall), riceBalls + 3);
  EXPECT_EQ(Counted(kRiceBalls), 3);
  // Seven more are the day's limit, which the retry did not use up.
  Send<ShopBuyDescriptor>({.goodsId = kRiceBalls, .goodsNum = 7});
  EXPECT_EQ(Counted(kRiceBalls), 10);
  EXPECT_EQ(Held(kCoin), coins - 10 * kPrice);
}

}  // namespace
}  // namespace sandbox
