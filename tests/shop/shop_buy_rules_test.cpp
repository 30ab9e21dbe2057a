/*
 * Checks the shop's buying rules as plain functions: whether goods can be bought and the reason
 * told if not, how many fit in one purchase, the texts shown and the order of the list. No shop
 * screen is opened. Goods are built from a table row plus a count already bought, and the player's
 * side comes from a table of holdings that a test fills before it calls a rule. The rules read
 * that table through the ShopHoldings interface, so changing a field changes the next answer.
 */
#include "shop/buy/shop_buy_rules.h"

#include <map>

#include "engine/base/collections.h"
#include "tests/support/engine/scene/world_test.h"

namespace shop {
namespace {

using Reason = ItemBuyCheckResult::Reason;

constexpr int kCoin = 30101;
constexpr int kRiceBall = 13002;
// Two photo ids, so that one can be held and the other not while both share the same box.
constexpr int kPhoto = 2001;
constexpr int kOtherPhoto = 2002;
constexpr int kClothes = 71022;
constexpr int kClothCoin = 30130;

// The player's side as a table.
class TableHoldings final : public ShopHoldings {
 public:
  // An id missing from the table counts as none held; the check comes first because at() throws on
  // a missing key.
  int GetUserHaveNum(int itemId) const override { return held.contains(itemId) ? held.at(itemId) : 0; }
  int GetStackMax(int /*itemId*/) const override { return stackMax; }
  int PhotoStockLimit() const override { return photoLimit; }
  int PhotoCount() const override { return photos; }
  // Only kClothes has a replacement, worth 50; 0 stands for no replacement.
  int ReplaceItemNum(int clothesId) const override { return clothesId == kClothes ? 50 : 0; }

  std::map<int, int> held;
  int stackMax = 9999;
  int photoLimit = 100;
  int photos = 0;
};

class ShopBuyRulesTest : public WorldTest {
 protected:
  // The row is taken by value, so the defaults filled in here never reach the caller's row. The
  // bought count goes into the player's record under the same goodsId; maxChangeNum less that
  // count is what is left.
  static Shared<ShopData::ItemOne> Goods(MstShopItemData row, int bought = 0) {
    if (row.goodsId == 0) row.goodsId = 1;
    if (row.endTime == 0) row.endTime = 4'102'444'800'000;  // 2100.
    return MakeShared<ShopData::ItemOne>(
        MakeShared<const MstShopItemData>(row),
        MakeShared<Protocol::ShopItemInfo>(Protocol::ShopItemInfo{row.goodsId, bought}));
  }
  // The price is always in kCoin, and a maxChangeNum of 0 means no limit.
  static MstShopItemData Priced(int price, int maxChangeNum = 0, int itemId = kRiceBall, int itemNum = 1) {
    return {.itemId = itemId,
            .itemNum = itemNum,
            .priceItemId = kCoin,
            .priceItemNum = price,
            .maxChangeNum = maxChangeNum};
  }

  // Each test gets a fresh fixture, so what one test puts in the holdings doesn't reach the next.
  TableHoldings holdings;
};

TEST_F(ShopBuyRulesTest, TheFirstReasonThatHoldsIsTold) {
  // These goods are also sold out, 5 of 5, and the stack of rice balls is full, yet the quest lock
  // is told first. The time lock, once set, goes ahead of the quest lock.
  holdings.held = {{kCoin, 250}, {kRiceBall, 9999}};
  auto locked = Goods(Priced(100, 5), 5);
  locked->isLockByQuest = true;
  locked->isLockByMission = true;
  EXPECT_EQ(ItemBuyCheck(locked.Get(), holdings).ngReason, Reason::NO_CLAER_QUEST);
  locked->isLockByTime = true;
  EXPECT_EQ(ItemBuyCheck(locked.Get(), holdings), (ItemBuyCheckResult{false, Reason::BEFORE_START_TIME}));
  EXPECT_TRUE(ItemBuyCheck(locked.Get(), holdings).IsLockNgReason());

  // Each row breaks one rule or sets two against each other. At a price of 300 with 250 coins and
  // 9999 rice balls held, both the coins and the stack fail, and the coins are told.
  const struct {
    const char* what;
    MstShopItemData row;
    int bought;
    ItemBuyCheckResult expected;
  } cases[] = {
      {"sold out before anything else", Priced(1000, 5), 5, {false, Reason::SHOP_SOLDOUT}},
      {"too few coins before a full stack", Priced(300), 0, {false, Reason::SHOP_MONEY_LACK}},
      {"one coin short", Priced(251, 0, kClothCoin), 0, {false, Reason::SHOP_MONEY_LACK}},
      {"exactly enough coins", Priced(250, 0, kClothCoin), 0, {true, Reason::INVALID}},
      {"a full stack", Priced(100), 0, {false, Reason::STACK_MAX}},
      {"no limit is never sold out", Priced(0, 0, kCoin), 99, {true, Reason::INVALID}},
  };
  for (const auto& [what, row, bought, expected] : cases) {
    EXPECT_EQ(ItemBuyCheck(Goods(row, bought).Get(), holdings), expected) << what;
  }
  // Null goods give INVALID too, the reason that also goes with a purchase that is allowed, so the
  // reason alone doesn't tell the two apart.
  EXPECT_EQ(ItemBuyCheck(nullptr, holdings), (ItemBuyCheckResult{false, Reason::INVALID}));
}

TEST_F(ShopBuyRulesTest, TheReasonsReadAsTheButtonTellsThem) {
  EXPECT_EQ(NgReasonText(Reason::SHOP_SOLDOUT, false), "已售完");
  EXPECT_EQ(NgReasonText(Reason::SHOP_SOLDOUT, true), "無法再進行兌換");
  EXPECT_EQ(NgReasonText(Reason::SHOP_MONEY_LACK, false), "道具不足");
  EXPECT_EQ(NgReasonText(Reason::STACK_MAX, false), "無法再持有該道具");
  EXPECT_EQ(NgReasonText(Reason::NO_CLAER_QUEST, false), "");
}

TEST_F(ShopBuyRulesTest, TheMostThatMayBeHeld) {
  holdings.held = {{kClothes, 1}, {kPhoto, 2}, {kClothCoin, 30}, {kRiceBall, 5}};
  holdings.photos = 90;
  EXPECT_EQ(GetUserHaveMaxNum(kClothes, 0, holdings), 2);
  // The 90 photos in the box include the 2 copies held, so those are added back: 12 at most, which
  // leaves room for 10 more.
  EXPECT_EQ(GetUserHaveMaxNum(kPhoto, 0, holdings), 100 + 2 - 90);
  EXPECT_EQ(GetUserHaveMaxNum(kOtherPhoto, 0, holdings), 100 - 90);
  // With the replaced clothes given, the most is what is held plus the 50 they turn into, not the
  // stack's 9999.
  EXPECT_EQ(GetUserHaveMaxNum(kClothCoin, kClothes, holdings), 30 + 50);
  EXPECT_EQ(GetUserHaveMaxNum(kRiceBall, 0, holdings), 9999);
  // A photo fits while the box has room for it, whether or not copies are held.
  EXPECT_FALSE(isOverUserHaveMaxNum(kOtherPhoto, 10, holdings));
  EXPECT_TRUE(isOverUserHaveMaxNum(kOtherPhoto, 11, holdings));
  EXPECT_FALSE(isOverUserHaveMaxNum(kClothes, 1, holdings));
  EXPECT_TRUE(isOverUserHaveMaxNum(kClothes, 2, holdings));
}

TEST_F(ShopBuyRulesTest, TheQuantityIsBoundByTheLimitTheRoomAndTheCoins) {
  // The smallest bound wins. In the first row 4 are left by the limit but 250 coins at 100 pay for
  // 2. Having bought 6 of 5 gives 0, not -1, and an itemNum of 0 gives 0 as well.
  const struct {
    const char* what;
    MstShopItemData row;
    int bought;
    int coins;
    int expected;
  } cases[] = {
      {"100 coins of 250, 4 of 5 left", Priced(100, 5), 1, 250, 2},
      {"the limit", Priced(10, 5), 3, 1000, 2},
      {"no limit, the room of the stack", Priced(1, 0), 0, 100'000, 9999 - 9},
      {"two to a purchase", Priced(1, 0, kRiceBall, 2), 0, 100'000, (9999 - 9) / 2},
      {"sold out", Priced(10, 5), 6, 1000, 0},
      {"too few coins", Priced(300, 5), 0, 250, 0},
      {"nothing to a purchase", Priced(10, 5, kRiceBall, 0), 0, 1000, 0},
      // Free goods are bound by the limit and the room alone.
      {"free with a limit", Priced(0, 3), 0, 0, 3},
      {"free without a limit", Priced(0, 0), 0, 0, 9999 - 9},
  };
  for (const auto& [what, row, bought, coins, expected] : cases) {
    holdings.held = {{kCoin, coins}, {kRiceBall, 9}};
    EXPECT_EQ(CalcBuyItemMax(Goods(row, bought).Get(), nullptr, holdings), expected) << what;
  }
  EXPECT_EQ(CalcBuyItemMax(nullptr, nullptr, holdings), 0);
  // With no price, no limit and a huge stack, only BUY_COUNT_MAX still bounds the count.
  holdings.stackMax = 99'999'999;
  holdings.held = {{kCoin, 0}};
  EXPECT_EQ(CalcBuyItemMax(Goods(Priced(0, 0)).Get(), nullptr, holdings), BUY_COUNT_MAX);
}

TEST_F(ShopBuyRulesTest, OwnedClothesAreBoughtOnceAsClothesCoins) {
  holdings.held = {{kCoin, 100'000}, {kClothes, 1}};
  const auto clothes = Goods(Priced(6000, 0, kClothes));
  // The clone becomes the coins handed over while the clothes keep their own row, since the rule
  // is given both. The 100,000 coins would pay for 16 at 6000 each, but the answer is 1.
  auto coins = clothes->Clone();
  coins->itemId = kClothCoin;
  coins->itemNum = 50;
  EXPECT_EQ(CalcBuyItemMax(coins.Get(), clothes.Get(), holdings), 1);
  holdings.held.erase(kClothes);
  EXPECT_EQ(CalcBuyItemMax(clothes.Get(), nullptr, holdings), 1);
}

TEST_F(ShopBuyRulesTest, PlusAndMinusWrapAround) {
  const struct {
    int count;
    int most;
    int step;
    int expected;
  } cases[] = {{1, 5, 1, 2}, {5, 5, 1, 1}, {1, 5, -1, 5}, {3, 5, -1, 2}, {1, 1, 1, 1}, {1, 1, -1, 1}};
  for (const auto& [count, most, step, expected] : cases) {
    EXPECT_EQ(StepBuyCount(count, most, step), expected) << count << " " << most << " " << step;
  }
  // The fraction is cut off, not rounded: 7.6 gives 7. A result below 1 is raised to 1, and a last
  // argument of 0 also gives 1.
  EXPECT_EQ(SliderBuyCount(10, 7.6F, 10), 7);
  EXPECT_EQ(SliderBuyCount(10, 0.2F, 10), 1);
  EXPECT_EQ(SliderBuyCount(10, 5, 0), 1);
}

TEST_F(ShopBuyRulesTest, TheLimitLineTellsWhatIsLeftAndUntilWhen) {
  const DateTime now = DateTime::Of(2026, 6, 10, 12);
  const DateTime inThreeDays = DateTime::Of(2026, 6, 13, 12);
  const DateTime sooner = DateTime::Of(2026, 6, 11, 8);
  const auto daily = [&](int bought) {
    auto goods = Goods(Priced(10, 5), bought);
    goods->resetTime = DateTime::Of(2026, 6, 10, 23, 59, 59);
    goods->resetInfoPrefix = "本日";
    return goods;
  };
  // The reset on 6/10 at 23:59:59 comes before the shop's end on 6/13, so the line takes the
  // reset's prefix and no date. Two lines on, the shop ends at noon on 6/10, before the reset, and
  // the date replaces the prefix.
  EXPECT_EQ(BuyInfoText(*daily(2), {.shopEnd = inThreeDays}, false), "本日還有3次");
  EXPECT_EQ(BuyInfoText(*daily(2), {}, false), "本日還有3次");
  EXPECT_EQ(BuyInfoText(*daily(2), {.goodsEnd = sooner, .shopEnd = now}, false), "還有3次 6/10截止");
  EXPECT_EQ(BuyInfoText(*Goods(Priced(10, 5), 2), {.shopEnd = inThreeDays}, false), "還有3次 6/13截止");
  EXPECT_EQ(BuyInfoText(*Goods(Priced(10, 5), 2), {.goodsEnd = sooner, .shopEnd = inThreeDays}, false),
            "還有3次 6/11截止");
  EXPECT_EQ(BuyInfoText(*Goods(Priced(10)), {}, false), "");
  EXPECT_EQ(BuyInfoText(*Goods(Priced(10, 1), 1), {}, true), "無法再進行兌換");
  EXPECT_EQ(BuyInfoText(*Goods(Priced(10, 1), 1), {}, false), "已售完");
  EXPECT_EQ(SoldMarkText(true), "已兌換");
  EXPECT_EQ(UnlockTimeText(DateTime::Of(2026, 7, 1, 9, 5)), "2026/7/1 09:05之後");
}

// Three groups come out in turn: goods with a priority, those with priority 0, then sold out ones,
// whatever their priority. Within a group the names decide, so 15 ("a") precedes 11 ("b"). Goods
// 13 and 14 are both "b", and 14 leads although it was added later.
TEST_F(ShopBuyRulesTest, ANameSortedShopPutsPriorityZeroAndSoldOutGoodsLast) {
  const std::map<int, std::string> names = {{1, "b"}, {2, "c"}, {3, "a"}, {4, "b"}};
  ShopData shop(MstShopData{.shopId = 1, .sortType = 1});
  const auto add = [&](int goodsId, int itemId, int priority, bool soldOut) {
    MstShopItemData row = Priced(10, 1, itemId);
    row.goodsId = goodsId;
    row.priority = priority;
    shop.oneDataList.push_back(Goods(row, soldOut ? 1 : 0));
  };
  add(10, 2, 1, false);
  add(11, 1, 0, false);
  add(12, 3, 2, true);
  add(13, 4, 3, false);
  add(14, 1, 4, false);
  add(15, 3, 0, false);
  SortOneDataList(shop, [&](int itemId) { return names.at(itemId); });
  EXPECT_THAT(Select(shop.oneDataList, &ShopData::ItemOne::goodsId), testing::ElementsAre(14, 13, 10, 15, 11, 12));

  // Other shops keep the order they were given.
  ShopData plain(MstShopData{.shopId = 2});
  // Goods 1 are sold out, 1 of 1, and still stay in the middle, as this shop has no sortType set.
  plain.oneDataList = {Goods({.goodsId = 3}), Goods({.goodsId = 1, .maxChangeNum = 1}, 1), Goods({.goodsId = 2})};
  SortOneDataList(plain, [&](int itemId) { return names.at(itemId); });
  EXPECT_THAT(Select(plain.oneDataList, &ShopData::ItemOne::goodsId), testing::ElementsAre(3, 1, 2));
}

}  // namespace
}  // namespace shop
