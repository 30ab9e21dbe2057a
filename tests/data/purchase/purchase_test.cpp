/*
 * Drives a purchase from the product list through the store to the server's receipt check, with a
 * local store and scripted answers. SetUpProducts has to finish before Buy can succeed, and it
 * also sends receipts of transactions left open earlier. Buy returns at the end of the purchase or
 * at the first window, which DismissError then closes. The tests compare the status with the
 * store's open transactions: one that stays open is a receipt to be sent again, so it may be
 * finished only once the server has settled it.
 */
#include <gmock/gmock.h>

#include "core/native/native_classes.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/purchase/store_manager.h"
#include "engine/base/codecs.h"
#include "engine/platform/services/store.h"
#include "engine/platform/settings.h"
#include "tests/support/data/data_test.h"

using testing::ElementsAre;

namespace {

using ORVFW::Http::ActionTypeMask;
using ORVFW::InAppPurchase::Manager;
using Status = DataManagerPurchase::PurchaseResult::Status;

constexpr int kGems = 1;
constexpr int kWeekly = 2;
constexpr int kPass = 3;
constexpr int kFreePass = 4;
constexpr int kNotInStore = 5;
constexpr int kBoughtUp = 6;
constexpr int kQuestReward = 7;

class PurchaseTest : public DataTest {
 protected:
  PurchaseTest() {
    NativeClasses::DefineForDesktop();
    // The products gone and free are left out of the store on purpose. The first must vanish from
    // the list, while the second has no price and is had without the store.
    platform::Settings::Current().Override(
        "local_store: {products: [{product_id: gems}, {product_id: week+ly}, {product_id: pass}]}");
    const std::int64_t never = TimeInDays(400);
    // Limited offers are told from the others by purchaseLimitType. Their end times differ so that
    // the hidden notices and the badge can tell them apart: day 10 for kWeekly, day 400 for the
    // rest.
    AddRows<MstPurchaseProduct>({
        {.productIdCommon = kGems, .tab = 3, .productId = "gems", .priceInTax = 120, .endTime = never},
        {.productIdCommon = kWeekly,
         .tab = 1,
         .productId = "week+ly",
         .purchaseLimitNum = 3,
         .purchaseLimitType = 2,
         .endTime = TimeInDays(10)},
        {.productIdCommon = kPass, .productId = "pass", .priceInTax = 500, .endTime = never, .monthlyPackId = 1},
        {.productIdCommon = kFreePass, .productId = "free", .endTime = never, .monthlyPackId = 2},
        {.productIdCommon = kNotInStore, .productId = "gone", .endTime = never},
        {.productIdCommon = kBoughtUp, .tab = 1, .purchaseLimitType = 1, .endTime = never},
        {.productIdCommon = kQuestReward,
         .purchaseLimitType = 1,
         .endTime = never,
         .releaseTime = 480,
         .releaseQuestId = 10},
    });
    BuildTables();
    // With -1 the allowance sets no bound, so purchases go through until a test offers a real
    // amount.
    OfferWithAllowance(-1);
  }

  static DataManagerPurchase& Products() { return DataManager::DmPurchase(); }
  static platform::LocalStore& Store() { return World::System<platform::LocalStore>(); }
  static std::vector<int> Ids(const PurchaseProductList& list) { return Select(list, &PurchaseProductOne::productId); }

  // Replaces the standing answer, which serves each request for the product list that no queued
  // answer or refusal takes first. One kWeekly is already bought, and kBoughtUp is listed as sold
  // out.
  void OfferWithAllowance(int allowance) {
    server.AlwaysAnswer<PurchaseInfoCmd>(
        {.purchaseInfoList = {{kFreePass}, {kGems}, {kWeekly, 1}, {kPass}, {kNotInStore}},
         .soldOutIdList = {kBoughtUp},
         .residuePurchaseNum = allowance});
  }

  // Passes even when the set-up gave up, because it checks that the set-up has ended and not how.
  // Tests look at the product list or the purchase result for that.
  void SetUpProducts() {
    Products().SetupProduct();
    ASSERT_TRUE(RunUntil([] { return Products().IsFinishSetupProduct(); }));
    ASSERT_FALSE(DataManager::IsServerRequesting());
  }

  // Runs until the purchase ends or a window opens.
  Status Buy(int productId) {
    Products().SolutionPurchase(productId);
    // A refused request may open a window and wait for its button, so waiting for the end alone
    // could run on without result.
    EXPECT_TRUE(RunUntil([this] { return Products().IsFinishPurchase() || shell.window; }));
    return Products().GetPurchaseResult() ? Products().GetPurchaseResult()->status : Status::INVALID;
  }

  // Closes the error window of a request that went through the gate.
  Status DismissError() {
    shell.Press(0);
    EXPECT_TRUE(RunUntil([] { return Products().IsFinishPurchase(); }));
    // The result is read without a null check, so a purchase must have been started before.
    return Products().GetPurchaseResult()->status;
  }

  // As a member initializer this runs before the constructor's body, so the manager is added
  // before the store settings and the tables are in place.
  Manager& manager = root.GetNode().Add<Manager>();
};

TEST_F(PurchaseTest, SortsWhatTheStoreSellsIntoTabs) {
  Products().SetupProduct();
  Products().SolutionPurchase(kGems);  // Dropped.
  SetUpProducts();
  // The server names kFreePass first, but the list does not follow its order. kNotInStore is gone
  // because the store does not sell it.
  EXPECT_THAT(Ids(Products().GetPurchaseProductList()), ElementsAre(kGems, kWeekly, kPass, kFreePass));
  const auto tabs = Products().CreateTabPurchaseProductOneListList();
  // The first tab gathers products of the other tabs too, with the pass in front. kFreePass is in
  // the product list but not here.
  EXPECT_THAT(Ids(tabs[0]), ElementsAre(kPass, kGems, kWeekly, kBoughtUp));
  EXPECT_THAT(Ids(tabs[3]), ElementsAre(kGems));
  ASSERT_THAT(Ids(tabs[1]), ElementsAre(kWeekly, kBoughtUp));
  EXPECT_EQ(tabs[3][0]->limitText, "");
  // One of three is bought, so two are left. The time runs to the last second of a Sunday and not
  // to the product's own end on day 10.
  EXPECT_EQ(tabs[1][0]->limitText,
            "還能購買2個　" + TimeManager::MakeTimeResidueText(Noon(), DateTime::Of(2026, 6, 14, 23, 59, 59)));
  EXPECT_TRUE(tabs[1][1]->isSoldOut);
  EXPECT_THAT(tabs[1][1]->limitText, testing::StartsWith("還能購買0個")) << "what the server lists as sold out";

  // A seal on stone_buy clears the tabs, although the products are still set up.
  DataManager::DmHome().SetHomeCheckResultByDebug(Share(HomeCheckResult{.sealedData = {.stone_buy = 1}}));
  EXPECT_THAT(Products().CreateTabPurchaseProductOneListList(), testing::Each(testing::IsEmpty()));
}

TEST_F(PurchaseTest, DeliversAPurchaseAndFinishesItsTransaction) {
  SetUpProducts();
  // The release list names 99, which has no table row, so one released product is left of the two.
  server.Answer<PurchaseCmd>({.assets = {.update_item_list = {{{30002, 60}}}}, .new_release_idList = {kWeekly, 99}});
  EXPECT_EQ(Buy(kGems), Status::SUCCESS);
  const auto sent = server.Requests<PurchaseCmd>().at(0);
  EXPECT_EQ(sent.productId, "gems");
  // The receipt is the store's transaction as JSON in Base64.
  EXPECT_EQ(FromJson<platform::StoreTransaction>(FromBase64(sent.receipt).value()).product_id, "gems");
  EXPECT_EQ(DataManager::DmItem().GetUserItemData(30002).num, 60);
  EXPECT_EQ(Products().GetPurchaseResult()->releasePurchaseProductList.size(), 1u);
  // The transaction is finished after delivery; left open, it would be sent again at the next
  // set-up.
  EXPECT_TRUE(Store().OpenTransactions().empty());
  EXPECT_TRUE(TimeManager::EnableTimeCmd() && !DataManager::IsServerRequesting());
}

// On the shop: a refused product list is told by the gate's window, whose button enters the shop anew, and the
// purchase ends as interrupted.
TEST_F(PurchaseTest, TakesNoMoneyWhenItMayNotBuy) {
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneShop));
  EXPECT_EQ(Buy(kGems), Status::FAILURE_INTERRUPT) << "before the set-up";
  SetUpProducts();
  EXPECT_EQ(Buy(kBoughtUp), Status::FAILURE_INTERRUPT);
  // The product list is asked for again before the store is, so a refusal here must leave no
  // transaction behind.
  server.Refuse<PurchaseInfoCmd>(ActionTypeMask::REFRESH);
  Buy(kGems);
  EXPECT_EQ(DismissError(), Status::FAILURE_INTERRUPT);
  EXPECT_EQ(shell.requested, SceneName::SceneShop);
  ASSERT_TRUE(EnteredAnew(SceneName::SceneShop));
  EXPECT_EQ(Products().GetPurchaseResult()->status, Status::FAILURE_INTERRUPT) << "after the entry";
  EXPECT_TRUE(Store().OpenTransactions().empty());
  for (const auto outcome : {platform::PurchaseOutcome::kFailed, platform::PurchaseOutcome::kDeferred}) {
    Store().outcome = outcome;
    EXPECT_EQ(Buy(kGems), Status::FAILURE_COMMON);
  }
  // The gems cost 120, one more than the allowance. The store is still set to defer, which would
  // give FAILURE_COMMON, so this status shows that the allowance is checked before the store is
  // asked.
  OfferWithAllowance(119);
  EXPECT_EQ(Buy(kGems), Status::FAILURE_LIMIT_AGE);
  EXPECT_TRUE(TimeManager::EnableTimeCmd() && !DataManager::IsServerRequesting());
}

TEST_F(PurchaseTest, ARefusedReceiptRestartsTheGameAndIsKeptUnlessInvalid) {
  // Code 1111 rejects the receipt for good and its transaction is finished. With 302 and 1112 the
  // buyer may still be owed the goods, so the transaction stays open for the next set-up.
  const struct {
    int code;
    Status status;
    bool kept;
  } cases[] = {{1111, Status::FAILURE_APP_SERVER, false},
               {302, Status::FAILURE_APP_SERVER, true},
               {1112, Status::FAILURE_PENDING_PURCHASE, true}};
  SetUpProducts();
  for (const auto& [code, status, kept] : cases) {
    SCOPED_TRACE(code);
    server.Refuse<PurchaseCmd>(ActionTypeMask::TITLE, code);
    ASSERT_EQ(Buy(kGems), status);
    EXPECT_EQ(Store().OpenTransactions().size(), kept ? 1u : 0u);
    // Requests stay blocked until the button is pressed, which leads back to the start of the
    // game.
    EXPECT_TRUE(DataManager::IsServerRequesting());
    shell.Press(0);
    // The exchange empties the requested scene, so the next case cannot pass on an old value.
    EXPECT_EQ(std::exchange(shell.requested, {}), SceneName::SceneDataInitialize);

    BuildTables();
    // An answer is queued only where a receipt should be sent again; a finished transaction must
    // cause no request.
    if (kept) server.Answer<PurchaseCmd>();
    SetUpProducts();
    EXPECT_TRUE(Store().OpenTransactions().empty());
  }
}

TEST_F(PurchaseTest, ASetUpThatCannotCheckAReceiptEndsAndKeepsIt) {
  // Two transactions are open before the set-up, as if the game had ended before their receipts
  // were checked.
  Store().StartPurchase("gems", {});
  Store().StartPurchase("week+ly", {});
  server.Script<PurchaseCmd>({.status = 500});
  SetUpProducts();
  // The failure of the first receipt ends the set-up without trying the second, and no window
  // opens. Both transactions have to survive.
  EXPECT_EQ(Products().GetPurchaseResult()->status, Status::FAILURE_OS_SERVER);
  EXPECT_EQ(Store().OpenTransactions().size(), 2u);
  EXPECT_FALSE(shell.window);

  server.AlwaysAnswer<PurchaseCmd>();
  SetUpProducts();
  // The requests of both set-ups are counted: gems fails once, then both receipts go through in
  // the order they were bought.
  EXPECT_THAT(Select(server.Requests<PurchaseCmd>(), &Protocol::PurchaseRequest::productId),
              ElementsAre("gems", "gems", "week+ly"));
  EXPECT_EQ(Buy(kGems), Status::SUCCESS);
}

TEST_F(PurchaseTest, ASetUpGivesUpOnAProductListThatKeepsFailing) {
  // Queued replies are used before the standing one. The first feeds the set-up's own request, and
  // the refusals use up the manager's attempts. The second set-up then gets the standing answer
  // and succeeds.
  server.Answer<PurchaseInfoCmd>();
  for (int i = 0; i < Manager::kProductListAttempts; ++i) server.Refuse<PurchaseInfoCmd>(ActionTypeMask::TITLE);
  SetUpProducts();
  EXPECT_TRUE(Products().GetPurchaseProductList().empty());
  SetUpProducts();
  EXPECT_FALSE(Products().GetPurchaseProductList().empty());
}

// On the shop: a refused free pass is told by the gate's window, whose button enters the shop anew; the purchase has
// ended, and the pass can be had once the shop is entered again.
TEST_F(PurchaseTest, AFreePassNeedsNoStoreAndEndsWhenItFails) {
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneShop));
  server.Refuse<PurchaseCmd>(ActionTypeMask::REFRESH);
  Buy(kFreePass);
  EXPECT_EQ(DismissError(), Status::FAILURE_COMMON);
  EXPECT_EQ(shell.requested, SceneName::SceneShop);
  ASSERT_TRUE(EnteredAnew(SceneName::SceneShop));
  EXPECT_FALSE(DataManager::IsServerRequesting());
  server.Answer<PurchaseCmd>();
  server.AlwaysAnswer<NewFlgUpdateCmd>();
  EXPECT_EQ(Buy(kFreePass), Status::SUCCESS);
  // The refused request is recorded too, so the successful one is the second.
  EXPECT_EQ(server.Requests<PurchaseCmd>().at(1).receipt, "");
}

TEST_F(PurchaseTest, ChecksEachReceiptOnceHoweverOftenItIsReported) {
  SetUpProducts();
  server.Answer<PurchaseCmd>();
  ASSERT_TRUE(manager.SelectProduct("gems"));
  // One purchase at a time: a second selection is turned down while the first is under way.
  EXPECT_FALSE(manager.SelectProduct("gems"));
  // The reports below must come while the receipt is being checked, since that is when a repeat
  // could be queued by mistake.
  ASSERT_TRUE(RunUntil([this] { return manager.state() == Manager::State::CHECK_RECEIPT; }));
  const std::string report = ToJson(Store().OpenTransactions().at(0));
  manager.ReceiveMessage("PurchaseDetectedMessage", report);
  EXPECT_EQ(manager.purchaseQueueCount(), 0);
  manager.ReceiveMessage("PurchasedMessage", report);
  manager.ReceiveMessage("RestoreMessage", report);
  // Both messages carry the same transaction, so the queue grows by one and not by two.
  EXPECT_EQ(manager.purchaseQueueCount(), 1);
  EXPECT_TRUE(RunUntil([this] { return !manager.IsWaitingForPurchase(); }));
}

TEST_F(PurchaseTest, HiddenNoticesDropProductsThatHaveEnded) {
  DataManager::InsertNewList({{0, 12, kGems}, {1, 12, kWeekly}, {2, 12, kBoughtUp}});
  // A later list overwrites entries by their index, so the third one turns from kBoughtUp into 0.
  DataManager::InsertNewList({{0, 12, kGems}, {1, 12, kWeekly}, {2, 12, 0}});
  // Day 11 is one day past the end of kWeekly, whose entry becomes free.
  TimeManager::SetServerStartTime(TimeInDays(11));
  server.Answer<NewFlgUpdateCmd>();
  // kGems is hidden already and must not appear twice. kPass takes the place of kWeekly, and the
  // third entry stays 0.
  Products().RequestUpdateAddHiddenInfo(kGems);
  Products().RequestUpdateAddHiddenInfo(kPass);
  ASSERT_TRUE(Answered());
  EXPECT_THAT(Products().InfoHiddenList, ElementsAre(kGems, kPass, 0));
}

TEST_F(PurchaseTest, TheBadgeLastsAsLongAsTheLastLimitedOffer) {
  Products().RequestGetPurchaseInternalList();
  ASSERT_TRUE(Answered());
  const std::vector<Protocol::Quest> quests{{.quest_id = 10, .clear_num = 1, .first_clear_time = ServerTime(Noon())}};
  Products().UpdateBadgeDispLimitedTime(quests, 0);
  // kWeekly ends on day 10. The products that end on day 400 do not count: they are unlimited,
  // sold out, or tied to a quest that is not passed here.
  EXPECT_EQ(Products().BadgeDispLimitedTime, Noon().AddDays(10));
  // Naming quest 10 adds kQuestReward, which is offered for 480 hours after the first clear: 480 /
  // 24 = 20 days from noon, later than kWeekly.
  Products().UpdateBadgeDispLimitedTime(quests, 10);
  EXPECT_EQ(Products().BadgeDispLimitedTime, Noon().AddDays(20));
}

}  // namespace
