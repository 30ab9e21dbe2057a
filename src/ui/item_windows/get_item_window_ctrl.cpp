/*
 * Announces a list of items one window at a time. Setup stores the list and the wording, and Open
 * then starts a routine that fills the window, opens it and waits. Each finished close raises
 * dispItemListCount_, which lets the routine go on to the next item. The caller is told when the
 * last item's window has closed.
 */
#include "ui/item_windows/get_item_window_ctrl.h"

#include "engine/base/waits.h"
#include "ui/flow/ask.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(GetItemWindowCtrl);

GetItemWindowCtrl& CanvasManager::HdlGetItemWindowCtrl() {
  return CreateOpenWindow(CguiOpenWindowCtrl::WINDOW_TYPE::GET_ITEM)->GetNode().Require<GetItemWindowCtrl>();
}

void GetItemWindowCtrl::Setup(std::vector<ItemData> list, SetupParam setupParam) {
  // A routine still running reads the list and the counter across its waits, so it is stopped
  // before both are replaced.
  openWindow_.Stop();
  setupParam_ = std::move(setupParam);
  dispItemList_ = std::move(list);
  // There is nothing to show of an id without a record.
  std::erase_if(dispItemList_, [](const ItemData& item) { return !item.staticData; });
  dispItemListCount_ = 0;
  // With no items no window will ever close, so the callback that OnWindowClosed would make is
  // made here.
  if (dispItemList_.empty()) setupParam_.windowFinishedCallback(0);
}

Routine GetItemWindowCtrl::OpenWindow() {
  for (int shown = dispItemListCount_; shown < Count(dispItemList_); ++shown) {
    // The same window serves each item, so it must be at rest before it is filled again.
    co_await Until([&] { return Window().IsIdle(); });
    Setup(dispItemList_[shown].staticData, dispItemList_[shown].num, nullptr,
          {this, &GetItemWindowCtrl::OnWindowClosed});
    Window().Open();
    // For the first item `shown` is 0, and the wait ends when OnWindowClosed raises the counter to
    // 1.
    co_await Until([&] { return dispItemListCount_ > shown; });
  }
  // The gift-box notice closes by its 關閉 button alone; the item windows before it offer the close mark too.
  if (std::exchange(setupParam_.isBox, false))
    co_await Tell("確認", "超出持有數上限的道具\n將被移至禮物箱", PresetType::CLOSE, false);
}

void GetItemWindowCtrl::OnWindowClosed() {
  // With 3 items the counter goes 1, 2, 3 and the callback comes at 3. The gift-box notice follows
  // later from the routine, so the callback does not wait for it.
  if (++dispItemListCount_ == Count(dispItemList_)) setupParam_.windowFinishedCallback(0);
}

void GetItemWindowCtrl::Setup(const Shared<ItemStaticBase>& isb, int num, CguiOpenWindowCtrl::Callback cb,
                              Callback<> finishedCloseCB) {
  const bool isChara = isb->GetKind() == ItemDef::Kind::CHARA;
  const bool isPhoto = isb->GetKind() == ItemDef::Kind::PHOTO;
  // One of the three wordings is called, by the item's kind. The one for characters gets no
  // number, so its itemNum stays 0.
  const std::string message = isChara   ? setupParam_.strCharaCb({isb})
                              : isPhoto ? setupParam_.strPhotoCb({isb, num})
                                        : setupParam_.strItemCb({isb, num});
  if (!frame_) frame_.emplace(*Window().m_WindowRectTransform);
  Node& itemHolder = *frame_->Icon_Item01;
  Node& portraitHolder = *frame_->Icon_Item02;
  // Exactly one of the two holders is shown, and the icon is created in that one.
  portraitHolder.SetActive(isChara || isPhoto);
  itemHolder.SetActive(!portraitHolder.IsActive());

  // The icon of the previous item has to go first, or it would remain in its holder beside the new
  // one.
  DestroyInstItem();
  IconItemCtrl& icon = IconItemCtrl::Create(itemHolder.IsActive() ? itemHolder : portraitHolder);
  instItem_ = icon.GetNode();
  icon.Setup(isb, {.enableIconScale = false});
  frame_->Txt_Window->SetActive(setupParam_.isDispItemNum);
  frame_->Num_Txt->SetText("×" + AmountText(num));
  Window().Setup(setupParam_.strTitle, message, PresetType::CLOSE, true, std::move(cb), std::move(finishedCloseCB));
}

void GetItemWindowCtrl::DestroyInstItem() {
  if (instItem_) instItem_->DestroyNow();
}
