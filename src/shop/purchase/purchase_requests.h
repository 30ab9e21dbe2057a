// The store's requests that the paid-currency window and the pass shop make alike, each a routine that ends with the
// store's answer, and the player's count of paid currency that both windows show.
#pragma once

#include "data/purchase/data_manager_purchase.h"
#include "engine/base/routine.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace purchase_window {

// Asks the store for its products and waits until it has listed them.
Routine SetupProducts();

// What the store answered to a purchase.
struct PurchaseAnswer {
  // An answer that never came counts as interrupted.
  DataManagerPurchase::PurchaseResult::Status status = DataManagerPurchase::PurchaseResult::Status::FAILURE_INTERRUPT;
  // What the purchase has put on sale.
  PurchaseProductRows released;
};
// Buys the product and waits for the store's answer.
Task<PurchaseAnswer> Purchase(int productId);

// The player's stones of both kinds, once the master tables are in.
void ShowOwnStones(CguiTextCtrl& text);

}  // namespace purchase_window
