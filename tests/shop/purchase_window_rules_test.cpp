/*
 * Checks the rules behind the purchase windows without opening one: which tab opens, how products
 * are ordered, what the messages say and when a pass may be bought. Most rules are plain functions
 * of their arguments, with the present time passed in, so fixed dates reach their edges. Tests
 * that make products use a fixture instead, because a product needs the data root.
 */
#include "shop/purchase/purchase_window_rules.h"

#include <gmock/gmock.h>

#include "tests/support/data/data_test.h"

namespace purchase_window {
namespace {

using TabType = PurchaseProductOne::TabType;

// Puts one id into both the static row and the server's purchase info, so the two halves of the
// product belong together. The defaults give 100 paid stones and no free ones.
Shared<PurchaseProductOne> Product(int id, TabType tab, int charge = 100, int free = 0) {
  PurchaseProductStatic row;
  row.productIdCommon = id;
  row.tab = ToInt(tab);
  row.addStoneCharge = charge;
  row.addStoneFree = free;
  return MakeShared<PurchaseProductOne>(row, Protocol::PurchaseInfo{.productIdCommon = id});
}

// Reduces a list to its ids in order, so that a failed comparison shows numbers rather than
// pointers.
std::vector<int> Ids(const PurchaseProductList& list) {
  std::vector<int> ids;
  for (const auto& product : list) ids.push_back(product->productId);
  return ids;
}

TEST(PurchaseWindowRules, TabTypesOutsideOneToFourOpenTheAllTab) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {4, 4}, {5, 0}, {99, 0}, {-1, 0}};
  for (const auto& [type, tab] : cases) EXPECT_EQ(GetTabIndex(type), tab) << type;
}

// Products are made against the data root's clock.
class PurchaseWindowProducts : public DataTest {};

TEST_F(PurchaseWindowProducts, ReleasedProductsStandFirstTheLaterInFront) {
  TabLists tabs;
  tabs[0] = {Product(1, TabType::Kirakira), Product(2, TabType::Pack), Product(3, TabType::Pack),
             Product(4, TabType::Limited)};
  // The smaller tabs hold the same product objects as the first one, not copies.
  tabs[4] = {tabs[0][1], tabs[0][2]};
  tabs[1] = {tabs[0][3]};
  // The result is as if each id in turn were moved to the front: 1, 2, 3, 4 becomes 3, 1, 2, 4 and
  // then 2, 3, 1, 4. The others keep their order, and 77, which no tab holds, changes nothing.
  // Each tab is sorted by itself, so the one without a released product stays as it was.
  SortReleaseProduct(tabs, {3, 2, 77});
  EXPECT_THAT(Ids(tabs[0]), testing::ElementsAre(2, 3, 1, 4));
  EXPECT_THAT(Ids(tabs[4]), testing::ElementsAre(2, 3));
  EXPECT_THAT(Ids(tabs[1]), testing::ElementsAre(4));
}

TEST_F(PurchaseWindowProducts, TheResultTellsTheStonesAndWhereTheRestWent) {
  // With no free stones their line is left out altogether, rather than told as 0.
  EXPECT_EQ(ResultMessage(*Product(1, TabType::Kirakira, 250)), "閃亮亮（有償） 250個\n獲得");
  EXPECT_EQ(ResultMessage(*Product(1, TabType::Kirakira, 250, 30)),
            "閃亮亮（有償） 250個\n＋閃亮亮（無償） 30個\n獲得");
  EXPECT_EQ(ResultMessage(*Product(1, TabType::Kirakira, 250, 1)), "閃亮亮（有償） 250個\n＋閃亮亮（無償） 1個\n獲得")
      << "a single free stone is told too";
  PurchaseProductStatic row;
  row.addStoneCharge = 100;
  // The bonus item adds the closing line about the present box; the stones are told as before.
  row.bonusItemId = 200001;
  row.bonusNum = 1;
  EXPECT_EQ(ResultMessage(PurchaseProductOne(row, std::nullopt)), "閃亮亮（有償） 100個\n獲得\n\n其他道具已送至禮物箱");
  // Shown by its main item alone.
  PurchaseProductStatic itemOnly;
  // This row has no stones, so the message leaves them out and tells only of the item and the
  // present box.
  itemOnly.mainItemId = 31001;
  itemOnly.mainItemNum = 3;
  itemOnly.mainItemIconpath = "juice";
  const PurchaseProductOne juice(itemOnly, std::nullopt);
  EXPECT_TRUE(ChkDispItemSetting(juice));
  EXPECT_TRUE(IsPackProduct(juice));
  EXPECT_EQ(ResultMessage(juice), "已獲得道具\n\n已將道具送至禮物箱");
  itemOnly.mainItemIconpath = "";
  EXPECT_FALSE(ChkDispItemSetting(PurchaseProductOne(itemOnly, std::nullopt)));
  // An icon path of "0" asks for the default icon.
  itemOnly.mainItemIconpath = "0";
  EXPECT_TRUE(ChkUseDefaultItemIconSetting(PurchaseProductOne(itemOnly, std::nullopt)));
}

TEST(PurchaseWindowRules, AReleaseNoticePutsEachWordOnALine) {
  // The space in the release text becomes a line break, so the words of a notice must be parted by
  // spaces.
  EXPECT_EQ(NewProductMessage("感謝 回饋禮包"), "閃亮亮&禮包購買\n\n感謝\n回饋禮包\n\n商品新增！");
}

TEST(PurchaseWindowRules, EveryFailureIsToldAsWhatItIs) {
  using enum Status;
  EXPECT_EQ(FailureNoticeOf(FAILURE_COMMON)->message, "已取消購買");
  // The code in the message is the number of the status: 4 here, 6 for the interrupted purchase
  // below.
  EXPECT_EQ(FailureNoticeOf(FAILURE_OS_SERVER)->message, "購買失敗\nCode：4");
  EXPECT_TRUE(FailureNoticeOf(FAILURE_OS_SERVER)->closes);
  EXPECT_EQ(FailureNoticeOf(FAILURE_INTERRUPT)->message, "購買失敗\nCode：6");
  EXPECT_EQ(FailureNoticeOf(FAILURE_LIMIT_AGE)->title, "年齡認證錯誤");
  EXPECT_FALSE(FailureNoticeOf(FAILURE_LIMIT_AGE)->closes);
  for (const Status shownElsewhere : {SUCCESS, FAILURE_APP_SERVER, FAILURE_PENDING_PURCHASE}) {
    // These three give an empty optional, so a caller must check for a notice before reading it.
    EXPECT_FALSE(FailureNoticeOf(shownElsewhere)) << ToInt(shownElsewhere);
  }
}

// The pass shop tells every pass purchase that did not go through as cancelled, but one whose receipt check the
// network broke off: that payment may still go through.
TEST(PurchaseWindowRules, ThePassShopTellsAFailedPurchaseAsCancelledButAnOpenReceipt) {
  using enum Status;
  // An interrupted purchase is told with Code 6 in the general notice but as cancelled here, and
  // the age limit loses its own title: each row comes under 購入確認.
  const struct {
    Status status;
    const char* message;
  } cases[] = {{FAILURE_COMMON, "已取消購買"},
               {FAILURE_INTERRUPT, "已取消購買"},
               {FAILURE_LIMIT_AGE, "已取消購買"},
               {FAILURE_OS_SERVER, "購買失敗\nCode：4"}};
  for (const auto& [status, message] : cases) {
    SCOPED_TRACE(ToInt(status));
    const FailureNotice notice = PassFailureNoticeOf(status);
    EXPECT_EQ(notice.title, "購入確認");
    EXPECT_EQ(notice.message, message);
  }
}

TEST(PurchaseWindowRules, APassMayBeBoughtWithinTheReminderDaysOfTheEnd) {
  const DateTime today = DateTime::Of(2026, 6, 10, 15);
  const struct {
    std::optional<DateTime> nowEnd;
    std::optional<DateTime> nextEnd;
    // 0 means that the pass may be bought; otherwise the result is 5 in these rows, where the
    // reminder is 5 days as well. With today on 10 June, an end on the 16th is six days off and
    // still blocks, while the 15th is five off and does not.
    int expected;
  } cases[] = {
      {std::nullopt, std::nullopt, 0},
      {DateTime::Of(2026, 6, 16, 23, 59), std::nullopt, 5},       // six days left
      {DateTime::Of(2026, 6, 15, 23, 59), std::nullopt, 0},       // five
      {DateTime::Of(2026, 5, 1), std::nullopt, 0},                // ended
      {DateTime::Of(2026, 6, 12), DateTime::Of(2026, 6, 10), 5},  // a renewal that runs today
      {std::nullopt, DateTime::Of(2026, 6, 9), 0},
  };
  for (const auto& [nowEnd, nextEnd, expected] : cases) {
    EXPECT_EQ(IsAlreadyBuy(today, nowEnd, nextEnd, 5), expected);
  }
}

TEST(PurchaseWindowRules, TheRenewalBonusLastsUntilTheLimitAfterTheEnd) {
  const DateTime today = DateTime::Of(2026, 6, 20, 9);
  // The limit is 10 days and the bonus 3. An end on 10 June lies ten dates back and still earns
  // it, one on 9 June lies eleven back and does not. A pass that has yet to end earns it too, but
  // having had no pass earns nothing.
  EXPECT_EQ(RenewalBonusCount(today, DateTime::Of(2026, 6, 10, 23), 10, 3), 3);
  EXPECT_EQ(RenewalBonusCount(today, DateTime::Of(2026, 6, 9, 23), 10, 3), 0);
  EXPECT_EQ(RenewalBonusCount(today, DateTime::Of(2026, 7, 1), 10, 3), 3);
  EXPECT_EQ(RenewalBonusCount(today, std::nullopt, 10, 3), 0);
  EXPECT_EQ(RenewalBonusText(3), "3<size=16>個</size>\n<size=20>獲得</size>");
}

TEST(PurchaseWindowRules, TheConfirmationWarnsOfTheFirstTimePassesByName) {
  EXPECT_EQ(PassConfirmMessage("探險月票", {}),
            "要購買『探險月票』嗎？\n※若已購買『探險月票』，\n則無法重複購買其他的通行證。");
  // The names are put in their own brackets and run together without a separator. With no names,
  // as above, the whole second warning is left out.
  EXPECT_EQ(PassConfirmMessage("探險月票", {"新手月票", "新手月票+"}),
            "要購買『探險月票』嗎？\n※若已購買『探險月票』，\n則無法重複購買其他的通行證。"
            "\n此外，也將無法購買。『新手月票』『新手月票+』。");
}

TEST(PurchaseWindowRules, TheEndDateJoinsMonthAndDayWithTheMonthSign) {
  EXPECT_EQ(TermText(DateTime::Of(2026, 7, 9, 23, 59)), "有效期限至　2026年7月9日　23:59");
  // The new pass begins at the midnight after the old one ends, so the last day of December must
  // carry over into both the next month and the next year.
  EXPECT_EQ(ReplacementText(DateTime::Of(2026, 12, 31, 23, 59), "探險月票"),
            "從  2027/1/1  00:00　起，將替換為探險月票。");
}

TEST(PurchaseWindowRules, BattleBenefitsAreNamedOnlyWhenThePassHasThem) {
  EXPECT_EQ(BattleBenefitText(false, false), "");
  EXPECT_EQ(BattleBenefitText(true, false), "戰鬥再開機能解放中！");
  EXPECT_EQ(BattleBenefitText(false, true), "SKIP機能解放中！");
  // With both benefits the names are joined by & and the ending they share is written once.
  EXPECT_EQ(BattleBenefitText(true, true), "戰鬥再開&SKIP機能解放中！");
}

}  // namespace
}  // namespace purchase_window
