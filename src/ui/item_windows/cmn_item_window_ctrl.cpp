/*
 * Sells an item in two passes through the one sell window: first a confirmation with a count
 * selector, then a report. OpenBuyInfoWindow stores the item's id and sets the selector's range,
 * and UpdateSellInfo records each chosen count and redraws the amounts. Choosing to sell starts
 * SellItemExecute, which sends the request, waits for the window to close and opens it again as
 * the report. Init has to run first, since it finds the window and binds the view.
 */
#include "ui/item_windows/cmn_item_window_ctrl.h"

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/base/waits.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_button_ctrl.h"

REGISTER_COMPONENT(CmnItemWindowCtrl);

namespace {

constexpr int kSellButton = 1;
constexpr float kDescriptionSize = 18;
constexpr float kReportSize = 22;
// The height that the count selector and the price take, and that the report does without.
constexpr float kSelectorHeight = 184;
ItemData Owned(int itemId) { return DataManager::DmItem().GetUserItemData(itemId); }

// No more than are owned, and than the purse has room for.
int MostToSell(const ItemData& item) {
  // With a coin limit of 1000, 940 coins held, a price of 25 and 5 items owned, (1000 - 940) / 25
  // gives 2, so 2 can be sold. A price of 0 gives 0 and is never divided by.
  const ItemData coins = Owned(ItemDef::ITEM_ID_T_COIN);
  const int price = item.staticData->GetSalePrice();
  return price > 0 ? std::min((coins.staticData->GetStackMax() - coins.num) / price, item.num) : 0;
}

}  // namespace

CmnItemWindowCtrl& CanvasManager::HdlCmnItemWindowCtrl() {
  return Windows().Get(WindowId::CmnItem, &CmnItemWindowCtrl::Init);
}

void CmnItemWindowCtrl::Init() {
  OpenWindowCtrl_ = CanvasManager::HdlSellItemInfoWindowCtrl();
  // Taken before SetupWindow shrinks the window for a report.
  fullSize_ = OpenWindowCtrl_->m_WindowRectTransform->GetRect().SizeDelta();
  BuyInfo_.emplace(BuyInfoView::PlaceIn(OpenWindowCtrl_->GetNode()));
  BuyInfo_->Exchange->onChange.Add(this, &CmnItemWindowCtrl::UpdateSellInfo);
}

void CmnItemWindowCtrl::SetupWindow(bool choosing) const {
  OpenWindowCtrl_->GetNode().SetAsLastSibling();
  // Worked out from the full size and not from the current one, so repeated reports do not shrink
  // the window further. A height of 700 becomes 516 for a report and 700 again for the next
  // confirmation.
  OpenWindowCtrl_->m_WindowRectTransform->GetRect().SetSizeDelta(fullSize_ - Vec2(0, choosing ? 0 : kSelectorHeight));
  for (const Ref<Node>& part :
       {BuyInfo_->Buy_Img, Ref<Node>(BuyInfo_->Exchange->GetNode()), BuyInfo_->Parts_ItemNeedInfo.root})
    part->SetActive(choosing);
  BuyInfo_->Txt02->GetLabel().SetFontSize(choosing ? kDescriptionSize : kReportSize);
  for (const AmountRowView* row : {&BuyInfo_->Parts_ItemNeedInfo, &BuyInfo_->Parts_ItemUseCoin.amount})
    row->Icon_Tex->SetRawImage(Owned(ItemDef::ITEM_ID_T_COIN).staticData->GetIconName());
  OpenWindowCtrl_->Open();
}

void CmnItemWindowCtrl::ShowChange(const ChangeRowView& row, std::int64_t before, std::int64_t change) {
  row.Num_BeforeTxt->SetText(AmountText(before));
  row.Num_AfterTxt->SetText(AmountText(before + change));
}

void CmnItemWindowCtrl::OpenBuyInfoWindow(const ItemData& itemData) {
  using enum CguiOpenWindowCtrl::BTN_TYPE;
  const ItemStaticBase& item = *itemData.staticData;
  const int most = MostToSell(itemData);
  IconItemId_ = itemData.id;
  OpenWindowCtrl_->Setup("販賣確認", std::nullopt,
                         CguiOpenWindowCtrl::ButtonList{{NEGATIVE, "取消"}, {POSITIVE, "販賣"}}, true,
                         {this, &CmnItemWindowCtrl::OnChoice});
  // The sell button is disabled when there is no price, no stock or no room for the coins of even
  // one item.
  OpenWindowCtrl_->choiceR().Require<CguiButtonCtrl>().SetActEnable(most > 0);
  SetupWindow(true);

  BuyInfo_->Icon_Item->Setup(itemData.staticData);
  BuyInfo_->Num_Owned->SetText(AmountText(itemData.num));
  BuyInfo_->Txt01->SetText(item.GetName());
  BuyInfo_->Txt02->SetText(item.GetInfo());
  BuyInfo_->Num_Price->SetText(AmountText(item.GetSalePrice()));
  // The selector runs from 1 to `most`, or stays at 0 when nothing can be sold.
  const int least = most > 0 ? 1 : 0;
  BuyInfo_->Exchange->Setup(least, most, least);
  // Fills the amounts for the starting count here, without relying on the selector to announce it.
  UpdateSellInfo(least);
}

void CmnItemWindowCtrl::UpdateSellInfo(int count) {
  inputNum_ = count;
  const ItemData item = Owned(IconItemId_);
  BuyInfo_->Num_Count->SetText(AmountText(count));
  ShowChange(BuyInfo_->Parts_ItemUseInfo, item.num, -count);
  ShowChange(BuyInfo_->Parts_ItemUseCoin, Owned(ItemDef::ITEM_ID_T_COIN).num,
             std::int64_t{count} * item.staticData->GetSalePrice());
}

bool CmnItemWindowCtrl::OnChoice(int index) {
  if (index == kSellButton) StartRoutine(enumSellItem_, SellItemExecute());
  return true;
}

Routine CmnItemWindowCtrl::SellItemExecute() {
  // Copied before the first wait, because UpdateSellInfo may overwrite inputNum_ while the routine
  // is suspended. The request and the report thus name the same count.
  const int sold = inputNum_;
  DataManager::DmItem().RequestActionItemSell({{IconItemId_, sold}});
  // When the requests do not succeed the routine ends here, with no report and no onSold.
  if (!co_await RequestsAnswered()) co_return;
  // The report uses the same window, so the confirmation has to finish closing before it is set up
  // again.
  co_await Until([&] { return OpenWindowCtrl_->FinishedClose(); });
  OpenSellReportWindow(sold);
}

void CmnItemWindowCtrl::OpenSellReportWindow(int sold) const {
  OpenWindowCtrl_->Setup("販賣確認", std::nullopt,
                         CguiOpenWindowCtrl::ButtonList{{CguiOpenWindowCtrl::BTN_TYPE::POSITIVE, "關閉"}}, true);
  SetupWindow(false);
  // Txt01 still shows the name that OpenBuyInfoWindow set; just the description gives way to the
  // report.
  BuyInfo_->Txt02->SetText("已售出" + AmountText(sold) + "個。");
  onSold();
}
