// The store's products: what is on sale for the player, and what a receipt of the store brings.
#include "net/protocol/purchase.h"

#include <algorithm>

#include "data/item/item_def.h"
#include "data/mst/mst_shop.h"
#include "sandbox/frame/call.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/purchase_rules.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

constexpr int kAccepted = 1;

// Both conditions are needed: a pass with a price needs a receipt, and so does a product without a
// pass, whatever its price.
bool IsFreePass(const MstPurchaseProduct& product) { return product.monthlyPackId >= 1 && product.priceInTax < 1; }

// PassOf and KeepPass are the two directions between the player's four fields and the PassRecord
// that the pass rules work on. A field added to one must be added to the other.
PassRecord PassOf(const PlayerInfo& player) {
  return {.nowId = player.monthlypack_id,
          .nowEnd = player.monthlypack_endtime,
          .nextId = player.monthlypack_id_next,
          .nextEnd = player.monthlypack_endtime_next};
}

void KeepPass(PlayerInfo& player, const PassRecord& pass) {
  // An unchanged pass writes nothing to the player.
  if (PassOf(player) == pass) return;
  player.monthlypack_id = pass.nowId;
  player.monthlypack_endtime = pass.nowEnd;
  player.monthlypack_id_next = pass.nextId;
  player.monthlypack_endtime_next = pass.nextEnd;
}

int SpentThisMonth(const Account& account, std::int64_t now) {
  int spent = 0;
  for (const PurchaseRecord& record : account.purchase.records) {
    // Uses the price kept in the record, so a later change to the product's price does not alter
    // what was spent. A purchase at the very start of the month counts.
    if (record.time >= StartOfMonth(now)) spent += record.price;
  }
  return spent;
}

bool HasBoughtGroup(Call& call, int groupId) {
  return std::ranges::any_of(call.GetAccount().purchase.records, [&](const PurchaseRecord& record) {
    // Records hold no group, so it is looked up through the product. A record whose product is no
    // longer in the master data counts for no group.
    const MstPurchaseProduct* bought = call.server.master.Find(&MstPurchaseProduct::productIdCommon, record.product_id);
    return bought && bought->groupId == groupId;
  });
}

// Our rule: a product with a release group waits until the player has bought one of that group.
bool IsReleased(Call& call, const MstPurchaseProduct& product) {
  return product.releaseGroupId == 0 || HasBoughtGroup(call, product.releaseGroupId);
}

int BoughtInPeriod(Call& call, const MstPurchaseProduct& product) {
  return CountBought(call.GetAccount().purchase.records, product.productIdCommon,
                     LimitPeriodStart(product.purchaseLimitType, call.now));
}

bool IsSoldOut(Call& call, const MstPurchaseProduct& product) {
  // A limit of zero or less means no limit. With a limit of 3, the third purchase in the period
  // sells the product out.
  return product.purchaseLimitNum > 0 && BoughtInPeriod(call, product) >= product.purchaseLimitNum;
}

void OnPurchaseInfo(Call& call, const PurchaseInfoRequest&, PurchaseInfoResponse& response) {
  PlayerInfo& player = call.GetHoldings().player;
  // The pass is rolled over and stored here as well, so asking for the store's list can change the
  // player.
  KeepPass(player, RollOver(PassOf(player), call.now));
  for (const MstPurchaseProduct& product : call.server.master.Rows<MstPurchaseProduct>()) {
    // A product that is closed or still waiting for its group appears in neither list; one that is
    // sold out is named in soldOutIdList only.
    if (!IsOpen(product, call.now) || !IsReleased(call, product)) continue;
    if (IsSoldOut(call, product)) {
      response.soldOutIdList.push_back(product.productIdCommon);
      continue;
    }
    response.purchaseInfoList.push_back({.productIdCommon = product.productIdCommon,
                                         .purchaseCount = BoughtInPeriod(call, product),
                                         .sortIndex = product.sortIndex});
  }
  response.residuePurchaseNum =
      SpendingAllowance(player.birthday, call.now, SpentThisMonth(call.GetAccount(), call.now));
}
SERVE(PurchaseInfo);

// Always throws, and [[noreturn]] tells the compiler so. The callers rely on it when they use the
// product or the transaction right after a failed check.
[[noreturn]] void RefuseReceipt() { throw Refusal{"購買憑證無效", ErrorId::kInvalidReceipt}; }

// The renewal bonus, when the pass bought follows the one in force closely enough.
void GrantRenewal(Call& call, const PassRecord& before, int packId) {
  const auto& messages = call.server.master.Rows<MstMonthlypackMessageData>();
  // Without a message row the limit passed to EarnsRenewal is 0 days.
  const int continueLimitDays = messages.empty() ? 0 : messages.front().continueReckonDay;
  if (!EarnsRenewal(before, call.now, continueLimitDays)) return;
  for (const MstMonthlypackContinueData& row : call.server.master.Rows<MstMonthlypackContinueData>()) {
    // The row must match the exact step from the old pack to the new one. The first match ends the
    // search, even when it carries no item.
    if (row.prevMonthlyPackId != before.nowId || row.nextMonthlyPackId != packId) continue;
    if (row.addItemId != 0 && row.addItemNum > 0) Grant(call, row.addItemId, row.addItemNum);
    return;
  }
}

void GrantProduct(Call& call, const MstPurchaseProduct& product) {
  // Up to four grants for one product. An entry with no item or no positive count is skipped, so a
  // product may fill any of them.
  const std::pair<int, int> grants[] = {{ItemDef::ITEM_ID_STONE_CHARGE, product.addStoneCharge},
                                        {ItemDef::ITEM_ID_STONE_FREE, product.addStoneFree},
                                        {product.mainItemId, product.mainItemNum},
                                        {product.bonusItemId, product.bonusNum}};
  for (const auto& [itemId, count] : grants) {
    if (itemId != 0 && count > 0) Grant(call, itemId, count);
  }
  if (product.monthlyPackId == 0) return;
  PlayerInfo& player = call.GetHoldings().player;
  // One snapshot, rolled over to now, serves both the renewal check and BuyPass, so the two judge
  // the same pass. GrantRenewal needs the pass as it was before this purchase, not the one that
  // KeepPass stores.
  const PassRecord before = RollOver(PassOf(player), call.now);
  GrantRenewal(call, before, product.monthlyPackId);
  KeepPass(player, BuyPass(before, product.monthlyPackId, call.now));
}

// A receipt seen before has been granted already: the client hears the counts as they stand, and consumes it.
void AnswerAgain(Call& call, const MstPurchaseProduct& product, PurchaseResponse& response) {
  Holdings& holdings = call.GetHoldings();
  response.assets.player_info = Share(holdings.player);
  std::vector<Item> counts;
  for (const int itemId :
       {ItemDef::ITEM_ID_STONE_CHARGE, ItemDef::ITEM_ID_STONE_FREE, product.mainItemId, product.bonusItemId}) {
    // An item that the player does not hold has no entry to share and is left out of the answer.
    if (const Item* held = FindBy(holdings.items, &Item::item_id, itemId)) counts.push_back(*held);
  }
  response.assets.update_item_list = std::move(counts);
}

void OnPurchase(Call& call, const PurchaseRequest& request, PurchaseResponse& response) {
  // Looked up by productId, the id that the receipt is compared with too. The records, the limits
  // and the answers use productIdCommon instead.
  const MstPurchaseProduct* product = FindWhere(call.server.master.Rows<MstPurchaseProduct>(),
                                                [&](const auto& row) { return row.productId == request.productId; });
  if (!product) RefuseReceipt();
  response.resultStatus = kAccepted;
  response.buyProductId = product->productIdCommon;

  std::string transactionId;
  if (request.receipt.empty()) {
    // Only a free pass may come without a receipt. Its record keeps an empty transaction id, and
    // the repeat check is not made, so the purchase limit is what restrains a second claim.
    if (!IsFreePass(*product)) RefuseReceipt();
  } else {
    const std::optional<ReceiptTransaction> transaction = DecodeReceipt(request.receipt);
    // The grants follow the product named in the request, so the receipt must name the same one.
    if (!transaction || transaction->product_id != request.productId) RefuseReceipt();
    transactionId = transaction->transaction_id;
    // Comes before the checks of sale, stock and allowance: a repeated receipt is answered even
    // when its own purchase has sold the product out.
    if (FindBy(call.GetAccount().purchase.records, &PurchaseRecord::transaction_id, transactionId)) {
      return AnswerAgain(call, *product, response);
    }
    // The store pays for a transaction once, to the account that bought it: two accounts that bring it at once take
    // it in turn.
    call.Hold("store transaction " + transactionId);
    // Asked only after Hold. Asked earlier, two accounts could both find the transaction unused.
    if (call.server.accounts.HoldsTransaction(transactionId)) RefuseReceipt();
  }

  Require(IsOpen(*product, call.now) && IsReleased(call, *product), "這個商品目前沒有販售");
  Require(!IsSoldOut(call, *product), "這個商品已經售完");
  const int allowance =
      SpendingAllowance(call.GetHoldings().player.birthday, call.now, SpentThisMonth(call.GetAccount(), call.now));
  // A price equal to the allowance still passes: 1000 left pays for 1000 but not for 1001. A free
  // pass skips the comparison.
  Require(IsFreePass(*product) || allowance == kNoSpendingLimit || allowance >= product->priceInTax,
          "已超過本月可購買的額度");

  // Must be worked out before the record is added below; afterwards HasBoughtGroup would find this
  // very purchase and no group would ever be a first.
  const bool firstOfGroup = product->groupId != 0 && !HasBoughtGroup(call, product->groupId);
  GrantProduct(call, *product);
  // The record feeds the later checks: its id recognises a repeated receipt, its price counts
  // towards the month, and its product and time count towards the purchase limit.
  call.GetAccount().purchase.records.push_back({.transaction_id = transactionId,
                                                .product_id = product->productIdCommon,
                                                .price = product->priceInTax,
                                                .time = call.now});
  // Only the first purchase of a group opens the products waiting for it. After a first purchase
  // in group 4, the open products whose releaseGroupId is 4 are reported.
  if (!firstOfGroup) return;
  for (const MstPurchaseProduct& released : call.server.master.Rows<MstPurchaseProduct>()) {
    if (released.releaseGroupId == product->groupId && IsOpen(released, call.now)) {
      response.new_release_idList.push_back(released.productIdCommon);
    }
  }
}
SERVE(Purchase);

}  // namespace
}  // namespace sandbox
