/*
 * Wraps the purchase manager's start-then-poll requests as coroutines that callers can await, and
 * writes the stone count into a text.
 */
#include "shop/purchase/purchase_requests.h"

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "engine/base/waits.h"
#include "ui/text/amount_text.h"

namespace purchase_window {

Routine SetupProducts() {
  DataManagerPurchase& purchase = DataManager::DmPurchase();
  purchase.SetupProduct();
  // No time limit applies: the routine stays suspended until the manager reports that it has
  // finished.
  co_await Until([&purchase] { return purchase.IsFinishSetupProduct(); });
}

Task<PurchaseAnswer> Purchase(int productId) {
  DataManagerPurchase& purchase = DataManager::DmPurchase();
  purchase.SolutionPurchase(productId);
  co_await Until([&purchase] { return purchase.IsFinishPurchase(); });
  PurchaseAnswer answer;
  // Without a result the answer keeps its defaults, FAILURE_INTERRUPT and an empty list.
  if (const Shared<DataManagerPurchase::PurchaseResult> result = purchase.GetPurchaseResult()) {
    answer.status = result->status;
    answer.released = result->releasePurchaseProductList;
  }
  co_return answer;
}

void ShowOwnStones(CguiTextCtrl& text) {
  // Until the tables are in, the text stays as it was, so the caller has to call again later.
  if (!DataManager::Instance()->IsFinishCreateByMst()) return;
  text.SetText(AmountText(DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_STONE_UNION).num));
}

}  // namespace purchase_window
