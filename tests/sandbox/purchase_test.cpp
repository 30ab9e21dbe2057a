/*
 * Tests buying in two layers: the rules as plain functions with fixed times, then whole purchases
 * sent to the server by a registered account. A purchase names a product and carries a receipt,
 * and an accepted one leaves a record in the account. Those records are what the later checks rest
 * on: the spending allowance, the limits per period and the recognition of a transaction that was
 * already paid. Time comes from the test's clock and the birthday is set directly, so that age and
 * day can be chosen.
 */
#include "net/protocol/purchase.h"

#include <thread>

#include "data/item/item_def.h"
#include "engine/base/codecs.h"
#include "engine/base/json.h"
#include "net/protocol/player.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/purchase_rules.h"
#include "sandbox/state/calendar.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using ItemDef::ITEM_ID_STONE_CHARGE;
using ItemDef::ITEM_ID_STONE_FREE;

constexpr std::int64_t kDay = kMillisecondsPerDay;
// Products of the sample world.
constexpr int kHandful = 1;
constexpr int kPass = 3;
constexpr int kDailyPack = 4;
constexpr int kStarterPack = 5;
constexpr int kThanksPack = 6;
constexpr int kItemSet = 200001;
constexpr int kRenewalItem = 100001;
constexpr int kInvalidReceipt = 1100;

// Milliseconds since the Unix epoch, reading the given time as UTC. Day below takes off eight
// hours because the game's clock runs at UTC+8: midnight of 10 June there is 16:00 UTC on 9 June.
std::int64_t Ms(DateTime time) { return (time - DateTime::UnixEpoch()).ticks / kTicksPerMillisecond; }
// Midnight of that day on the game's wall clock.
std::int64_t Day(int year, int month, int day) { return Ms(DateTime::Of(year, month, day)) - 8 * 3600 * 1000; }

// The allowance is 5000 below thirteen, 20000 from thirteen to nineteen, and -1, meaning no limit,
// from twenty. What was spent is taken off, as 20000 - 1500 gives 18500. Spending 25000 must stop
// at 0, since a negative result could be mistaken for no limit.
TEST(PurchaseRulesTest, TheAllowanceFollowsTheAgeByTheBirthMonth) {
  const std::int64_t now = Day(2026, 6, 10);
  const struct {
    std::int64_t birthday;
    int spent;
    int expected;
  } cases[] = {
      {0, 0, 0},                    // no month given yet
      {Day(2020, 1, 1), 0, 5000},   // six
      {Day(2013, 7, 1), 0, 5000},   // twelve until next month
      {Day(2013, 6, 1), 0, 20000},  // thirteen this month
      {Day(2013, 6, 1), 1500, 18500},
      {Day(2006, 7, 1), 25000, 0},   // nineteen, and spent beyond it
      {Day(2006, 6, 1), 99999, -1},  // twenty: no limit
      {Day(1980, 1, 1), 0, -1},
  };
  for (const auto& [birthday, spent, expected] : cases) {
    EXPECT_EQ(SpendingAllowance(birthday, now, spent), expected) << ToJson(WallClock(birthday)) << " " << spent;
  }
}

TEST(PurchaseRulesTest, PurchasesCountWithinTheirLimitsPeriod) {
  const std::int64_t wednesday = Day(2026, 6, 10) + 12 * 3600 * 1000;
  // A record holds the transaction, the product, the price and the time. The last one is for
  // product 5 and is never counted, as the test asks for product 4.
  const std::vector<PurchaseRecord> records = {{"a", 4, 30, Day(2026, 5, 31)},
                                               {"b", 4, 30, Day(2026, 6, 8) + 1},
                                               {"c", 4, 30, Day(2026, 6, 10) + 5},
                                               {"d", 5, 30, Day(2026, 6, 10) + 6}};
  const struct {
    int limitType;
    // Type 1 starts with the day and finds just "c". Types 2 and 3 reach back to 8 June but not to
    // 31 May, which gives "b" and "c". Type 0 has no start that excludes anything, so "a" counts
    // too.
    int expected;
  } cases[] = {{1, 1}, {2, 2}, {3, 2}, {0, 3}};
  for (const auto& [limitType, expected] : cases) {
    EXPECT_EQ(CountBought(records, 4, LimitPeriodStart(limitType, wednesday)), expected) << limitType;
  }
}

TEST(PurchaseRulesTest, APassStartsTodayOrFollowsTheOneInForce) {
  const std::int64_t now = Day(2026, 6, 10) + 1000;
  // A pass covers thirty days with the day of purchase as the first, and ends on the last
  // millisecond: 10 June plus thirty days is 10 July, less one.
  const std::int64_t endOfJuly9 = Day(2026, 7, 10) - 1;
  EXPECT_EQ(BuyPass({}, 1, now), (PassRecord{.nowId = 1, .nowEnd = endOfJuly9}));
  // An expired pass is replaced.
  EXPECT_EQ(BuyPass({.nowId = 4, .nowEnd = now - kDay}, 1, now), (PassRecord{.nowId = 1, .nowEnd = endOfJuly9}));
  // A running pass is followed from the day after its end.
  const PassRecord running{.nowId = 4, .nowEnd = Day(2026, 6, 13) - 1};
  // The running pass keeps its id and end. The new one counts its thirty days from 13 June, not
  // from the purchase on 10 June, so no paid day is lost.
  EXPECT_EQ(BuyPass(running, 1, now),
            (PassRecord{.nowId = 4, .nowEnd = running.nowEnd, .nextId = 1, .nextEnd = Day(2026, 7, 13) - 1}));
  // Once the current one has ended, the next takes its place.
  const PassRecord both{.nowId = 4, .nowEnd = now - 1, .nextId = 1, .nextEnd = now + 29 * kDay};
  // The next pass moves up and its own fields return to their defaults; a pass that is still
  // running is left as it is.
  EXPECT_EQ(RollOver(both, now), (PassRecord{.nowId = 1, .nowEnd = both.nextEnd}));
  EXPECT_EQ(RollOver(running, now), running);
}

TEST(PurchaseRulesTest, ARenewalEarnsItsBonusUntilTheLimitAfterTheEnd) {
  const std::int64_t now = Day(2026, 6, 20) + 1000;
  // With a limit of 7, the third pass ended a little over six full days before now and still earns
  // the bonus, while the last ended a little over seven and does not. An account without a pass
  // has nothing to renew.
  const struct {
    PassRecord pass;
    bool expected;
  } cases[] = {
      {{}, false},
      {{.nowId = 1, .nowEnd = Day(2026, 6, 25) - 1}, true},  // still running
      {{.nowId = 1, .nowEnd = Day(2026, 6, 14) - 1}, true},  // ended seven days ago
      {{.nowId = 1, .nowEnd = Day(2026, 6, 13) - 1}, false},
  };
  for (const auto& [pass, expected] : cases) EXPECT_EQ(EarnsRenewal(pass, now, 7), expected) << pass.nowEnd;
}

TEST(PurchaseRulesTest, OnlyBase64OfAWholeTransactionIsAReceipt) {
  EXPECT_EQ(DecodeReceipt(ToBase64(R"({"product_id":"p","transaction_id":"t"})"))->transaction_id, "t");
  // The inputs break at different stages: the base64, the JSON, its shape, or a field that is
  // absent. Each must give an empty result and not an exception.
  for (const std::string& bad : {std::string("not base64!"), ToBase64("{}"), ToBase64(R"({"product_id":"p"})"),
                                 ToBase64("[1, 2]"), ToBase64("{"), std::string()}) {
    EXPECT_FALSE(DecodeReceipt(bad)) << bad;
  }
}

// Buy is for purchases that should succeed, and RefusalOf for those that should not. Held and
// Stored read the account that is registered at the moment.
class PurchaseTest : public SandboxTest {
 protected:
  // An adult, for whom nothing is limited.
  PurchaseTest() {
    Register();
    SetBirthday(Day(1990, 1, 1));
  }

  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }

  void SetBirthday(std::int64_t birthday) {
    Apply([&](Call& call) { call.GetHoldings().player.birthday = birthday; });
  }

  // Builds the form that the server decodes: base64 over JSON with the store's product id and the
  // transaction. A repeated transaction name therefore stands for the same payment.
  static std::string Receipt(int product, const std::string& transaction) {
    return ToBase64(ToJson(ReceiptTransaction{StoreId(product), transaction}));
  }
  static std::string StoreId(int product) { return "sample.product" + std::to_string(product); }

  // Names the same product in the request and in the receipt; a test that needs them to differ
  // fills in the request itself.
  PurchaseResponse Buy(int product, const std::string& transaction) {
    return Send<PurchaseDescriptor>({.productId = StoreId(product), .receipt = Receipt(product, transaction)});
  }
  // Returns the id of the error, or 0 when the purchase was accepted, so comparing with 0 asks
  // whether it was refused at all.
  int RefusalOf(const PurchaseRequest& request) {
    const auto answer = Deliver(Compose<PurchaseDescriptor>(request));
    return answer.IsError() ? answer.error_code->id : 0;
  }

  PurchaseInfoResponse Info() { return Send<PurchaseInfoDescriptor>(); }
  static std::vector<int> OnSale(const PurchaseInfoResponse& info) {
    std::vector<int> ids;
    for (const PurchaseInfo& entry : info.purchaseInfoList) ids.push_back(entry.productIdCommon);
    return ids;
  }
};

TEST_F(PurchaseTest, AReceiptGrantsItsStonesOnceAndCountsTheSpending) {
  // Replaces the fixture's adult with a child, because spending shows in the remaining allowance
  // just where there is a limit.
  SetBirthday(Day(2016, 1, 1));
  EXPECT_EQ(Info().residuePurchaseNum, 5000);
  const int paid = Held(ITEM_ID_STONE_CHARGE);
  const int free = Held(ITEM_ID_STONE_FREE);
  Buy(kDailyPack, "t1");
  EXPECT_EQ(Held(ITEM_ID_STONE_CHARGE), paid + 60);
  EXPECT_EQ(Held(ITEM_ID_STONE_FREE), free + 20);
  EXPECT_EQ(Info().residuePurchaseNum, 5000 - 30);

  // The same transaction, as after an answer that was lost: accepted, with the counts as they stand, and no more.
  const PurchaseResponse again = Buy(kDailyPack, "t1");
  EXPECT_TRUE(again.new_release_idList.empty());
  ASSERT_TRUE(again.assets.update_item_list);
  EXPECT_THAT(*again.assets.update_item_list, testing::Contains(testing::Field(&Item::item_num, paid + 60)));
  EXPECT_EQ(Held(ITEM_ID_STONE_CHARGE), paid + 60);
  EXPECT_EQ(Stored().purchase.records.size(), 1U);
}

TEST_F(PurchaseTest, AMalformedReceiptOrOneForAnotherProductIsRefusedAsInvalid) {
  const int paid = Held(ITEM_ID_STONE_CHARGE);
  EXPECT_EQ(RefusalOf({.productId = StoreId(kHandful), .receipt = "%%%"}), kInvalidReceipt);
  EXPECT_EQ(RefusalOf({.productId = StoreId(kHandful), .receipt = ToBase64("{\"x\":1}")}), kInvalidReceipt);
  // This receipt is well formed, and is refused because it names another product than the request
  // does.
  EXPECT_EQ(RefusalOf({.productId = StoreId(kHandful), .receipt = Receipt(kStarterPack, "t2")}), kInvalidReceipt);
  // Only a free pass comes without a receipt.
  EXPECT_EQ(RefusalOf({.productId = StoreId(kHandful)}), kInvalidReceipt);
  EXPECT_EQ(RefusalOf({.productId = "sample.nothing", .receipt = Receipt(kHandful, "t3")}), kInvalidReceipt);
  EXPECT_EQ(Held(ITEM_ID_STONE_CHARGE), paid);
}

// A transaction is paid once, on one account: its receipt sent for another grants nothing there.
TEST_F(PurchaseTest, ATransactionOfOneAccountGrantsNothingOnAnother) {
  Buy(kHandful, "t1");
  // Registering makes the new account the current one, so the count of stones below is taken
  // afterwards, as its own starting point.
  Register();
  SetBirthday(Day(1990, 1, 1));
  const int paid = Held(ITEM_ID_STONE_CHARGE);
  EXPECT_EQ(RefusalOf({.productId = StoreId(kHandful), .receipt = Receipt(kHandful, "t1")}), kInvalidReceipt);
  EXPECT_EQ(Held(ITEM_ID_STONE_CHARGE), paid);
  EXPECT_TRUE(Stored().purchase.records.empty());
  // A fresh transaction goes through on the same account, which shows that the refusal was due to
  // the transaction and not to the buyer.
  Buy(kHandful, "t2");
  EXPECT_GT(Held(ITEM_ID_STONE_CHARGE), paid);
}

// Two accounts that bring one transaction at once take it in turn: the first is paid, and the other, which comes
// while the first is still in its work, is refused once the first has stored it.
TEST_F(PurchaseTest, ATransactionBroughtByTwoAccountsAtOnceIsPaidToOneOfThem) {
  // Registering again replaces the current account, so the first is kept here to be restored for
  // the last checks.
  const RegistAccountResponse first = me;
  const int paid = Held(ITEM_ID_STONE_CHARGE);
  // Composed before the second account registers, so that the message belongs to the first.
  Message firstPurchase =
      Compose<PurchaseDescriptor>({.productId = StoreId(kHandful), .receipt = Receipt(kHandful, "t1")});
  firstPurchase.heldFor = std::chrono::milliseconds(1000);
  Register();
  SetBirthday(Day(1990, 1, 1));
  std::thread firstInWork([&] { EXPECT_FALSE(Deliver(firstPurchase).IsError()); });
  // While the first is held in its work.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const int refusal = RefusalOf({.productId = StoreId(kHandful), .receipt = Receipt(kHandful, "t1")});
  // The thread is joined before the checks: it uses locals of this test, and destroying a thread
  // that is still joinable ends the program.
  firstInWork.join();
  EXPECT_EQ(refusal, kInvalidReceipt);
  EXPECT_TRUE(Stored().purchase.records.empty());
  me = first;
  EXPECT_GT(Held(ITEM_ID_STONE_CHARGE), paid) << "the first is paid";
  EXPECT_EQ(Stored().purchase.records.size(), 1U);
}

TEST_F(PurchaseTest, ADailyLimitedPackSellsOutForTheDay) {
  Buy(kDailyPack, "t1");
  const PurchaseInfoResponse info = Info();
  EXPECT_THAT(OnSale(info), testing::Not(testing::Contains(kDailyPack)));
  EXPECT_THAT(info.soldOutIdList, testing::ElementsAre(kDailyPack));
  // A new transaction, since repeating "t1" would be taken as the same purchase and accepted.
  EXPECT_NE(RefusalOf({.productId = StoreId(kDailyPack), .receipt = Receipt(kDailyPack, "t2")}), 0);
  // The record of the purchase stays; the pack returns because the new day's period begins after
  // it.
  clock.Advance(TimeSpan::FromDays(1));
  EXPECT_THAT(OnSale(Info()), testing::Contains(kDailyPack));
}

TEST_F(PurchaseTest, BuyingTheStarterPackReleasesTheThanksPackAndOpensItsSet) {
  EXPECT_THAT(OnSale(Info()), testing::Not(testing::Contains(kThanksPack)));
  const PurchaseResponse bought = Buy(kStarterPack, "t1");
  // Lists what this purchase has newly put on sale. The thanks pack leads to nothing further, so
  // its own list is empty below.
  EXPECT_THAT(bought.new_release_idList, testing::ElementsAre(kThanksPack));
  EXPECT_THAT(OnSale(Info()), testing::Contains(kThanksPack));
  // The set is opened into its contents.
  EXPECT_EQ(Held(kItemSet), 0);
  EXPECT_TRUE(Buy(kThanksPack, "t2").new_release_idList.empty());
}

TEST_F(PurchaseTest, TheAllowanceBlocksAPackAboveIt) {
  SetBirthday(0);
  EXPECT_EQ(Info().residuePurchaseNum, 0);
  EXPECT_NE(RefusalOf({.productId = StoreId(kHandful), .receipt = Receipt(kHandful, "t0")}), 0);
  SetBirthday(Day(2020, 1, 1));
  // A past purchase of 4900 is written straight into the records, dated now so that it counts in
  // the current period, and leaves 100 of the 5000. The starter pack costs more than that, while
  // the handful still fits.
  Apply([&](Call& call) { call.GetAccount().purchase.records.push_back({"old", kHandful, 4900, call.now}); });
  EXPECT_EQ(Info().residuePurchaseNum, 100);
  EXPECT_NE(RefusalOf({.productId = StoreId(kStarterPack), .receipt = Receipt(kStarterPack, "t1")}), 0);
  Buy(kHandful, "t2");
}

TEST_F(PurchaseTest, APassStartsThenARenewalFollowsItWithItsBonus) {
  Buy(kPass, "t1");
  PlayerInfo player = Stored().holdings.player;
  // The pass has an id of its own, 1, distinct from the product number 3 under which it is sold.
  EXPECT_EQ(player.monthlypack_id, 1);
  EXPECT_EQ(player.monthlypack_endtime, StartOfDay(Ms(clock.UtcNow())) + 30 * kDay - 1);
  // Counted after the first purchase, so the one item gained below comes from the renewal alone.
  const int renewals = Held(kRenewalItem);
  Buy(kPass, "t2");
  player = Stored().holdings.player;
  EXPECT_EQ(player.monthlypack_id_next, 1);
  // The second pass ends exactly thirty days after the first, however early it was bought.
  EXPECT_EQ(player.monthlypack_endtime_next, player.monthlypack_endtime + 30 * kDay);
  EXPECT_EQ(Held(kRenewalItem), renewals + 1);
}

}  // namespace
}  // namespace sandbox
