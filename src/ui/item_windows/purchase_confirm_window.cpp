/*
 * Turns a shop entry or a paid product into the same set of texts and shows them in the purchase
 * terms window. The one-argument Initialize methods build Terms through TermsOf, then hand the
 * fields to the long Initialize, which fills the view and opens the window. An empty field carries
 * meaning on this path: no cost name means a price in money, and no period means the "not
 * applicable" text.
 */
#include "ui/item_windows/purchase_confirm_window.h"

#include <fmt/format.h>

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/purchase/data_manager_purchase.h"
#include "engine/base/text.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(PurchaseConfirmWindow);

namespace {

std::string OneLine(std::string_view text) { return Replace(Replace(text, "\r", ""), "\n", ""); }

// An id without static data yields an empty name.
std::string ItemName(int itemId) {
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
  return item ? item->GetName() : "";
}

std::string Period(DateTime start, DateTime end) {
  return start.Format("yyyy/MM/dd HH:mm:ss") + " 〜 " + end.Format("yyyy/MM/dd HH:mm:ss");
}

}  // namespace

PurchaseConfirmWindow& CanvasManager::HdlPurchaseConfirmWindow() {
  return Windows().Get<PurchaseConfirmWindow>(WindowId::PurchaseConfirm, [](PurchaseConfirmWindow&) {});
}

PurchaseConfirmWindow::Terms PurchaseConfirmWindow::TermsOf(const ShopData::ItemOne& itemOne, DateTime now) {
  // The period is given only when the end is near. An end already past also counts, as the
  // difference is then negative; a distant end leaves the period empty.
  const bool ends = (itemOne.endTime - now).Days() < DataManagerPurchase::LimitItemJudgeDays;
  return {.serviceName = fmt::format("{} {}個", OneLine(ItemName(itemOne.itemId)), AmountText(itemOne.itemNum)),
          .costName = ItemName(itemOne.priceItemId),
          .costAmount = itemOne.priceItemNum,
          .providePeriod = ends ? Period(itemOne.startTime, itemOne.endTime) : "",
          .effectiveDate = TEMP_IMMEDIATE_DELIVERY};
}

// costName stays empty on purpose of the format: CostText then writes the price with the dollar
// sign. The period needs both a start and an end of sale; with just one of them it is left empty.
PurchaseConfirmWindow::Terms PurchaseConfirmWindow::TermsOf(const PurchaseProductOne& productOne, DateTime) {
  const bool bothEnds = productOne.sellStartTime && productOne.sellEndTime;
  return {.serviceName = OneLine(productOne.bonusItemTitle),
          .costAmount = productOne.price,
          .providePeriod = bothEnds ? Period(*productOne.sellStartTime, *productOne.sellEndTime) : "",
          .effectiveDate = TEMP_IMMEDIATE_DELIVERY};
}

std::string PurchaseConfirmWindow::CostText(const std::string& costName, int costAmount) {
  // With a name the amount is a count of that item, closed by the counter 個; without one it is
  // money, so an amount of 5 reads "$ 5".
  return costName.empty() ? "$ " + AmountText(costAmount) : fmt::format("{} {}個", costName, AmountText(costAmount));
}

void PurchaseConfirmWindow::Initialize(const ShopData::ItemOne& itemOne) {
  const Terms terms = TermsOf(itemOne, TimeManager::Now());
  Initialize(terms.serviceName, terms.costName, terms.costAmount, terms.providePeriod, terms.effectiveDate, false);
}

void PurchaseConfirmWindow::Initialize(const PurchaseProductOne& productOne) {
  const Terms terms = TermsOf(productOne, TimeManager::Now());
  Initialize(terms.serviceName, terms.costName, terms.costAmount, terms.providePeriod, terms.effectiveDate, false);
}

void PurchaseConfirmWindow::Initialize(const std::string& serviceName, const std::string& costName, int costAmount,
                                       const std::string& providePeriod, const std::string& effectiveDate, bool) {
  // Above its siblings.
  GetNode().SetAsLastSibling();
  // The view is created here, and OpenWindow dereferences it, so one of the Initialize methods has
  // to run before Open or OpenWindow is called.
  gui_.emplace(GUI::PlaceIn(GetNode()));
  gui_->Text_Service->SetText(serviceName);
  gui_->Text_Cost->SetText(CostText(costName, costAmount));
  gui_->Text_ProvidePeriod->SetText(providePeriod.empty() ? TEMP_NA : providePeriod);
  gui_->Text_EffectiveDate->SetText(effectiveDate);
  gui_->Text_IsCancelable->SetText(TEMP_NO_CANCEL);
  OpenWindow();
}

// openEndCb is called as soon as Open returns; it does not wait for the player to close the
// window.
void PurchaseConfirmWindow::OpenWindow(Callback<> openEndCb) {
  gui_->owCtrl->Setup(std::string(TEMP_WINDOW_TITLE), "", CguiOpenWindowCtrl::ButtonList{}, true,
                      [](int index) { return OnClickOwButton(index); });
  gui_->owCtrl->Open();
  openEndCb();
}
