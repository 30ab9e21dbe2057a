/*
 * Shows all received items in one grid window. Setup stores the items and the positions to mark as
 * new, and the grid then asks ItemSetup to fill its icons from them by index.
 */
#include "ui/item_windows/get_multi_item_window_ctrl.h"

#include "ui/shell/canvas_manager.h"

REGISTER_COMPONENT(GetMultiItemWindowCtrl);

GetMultiItemWindowCtrl& CanvasManager::HdlGetItemSetWindowCtrl() {
  return CreateOpenWindow(CguiOpenWindowCtrl::WINDOW_TYPE::GET_ITEM_MULTIPLE)
      ->GetNode()
      .Require<GetMultiItemWindowCtrl>();
}

void GetMultiItemWindowCtrl::Setup(std::vector<ItemData> itemList, const SetupParam& paramIn, int fsiz) {
  ui::Label& message = Window().m_MassageText->GetLabel();
  // Runs on the first set-up alone. The font size has to be read before it is changed below, or a
  // caller's size would be taken for the message's own.
  if (!fontSize_) {
    fontSize_ = message.FontSize();
    gui_.emplace(GridView::PlaceIn(GetNode()));
    grid_.Attach(*gui_->ScrollView, {this, &GetMultiItemWindowCtrl::ItemSetup});
  }
  message.SetFontSize(fsiz > 0 ? static_cast<float>(fsiz) : *fontSize_);
  // An empty heading would leave a bare bar above the items.
  gui_->Text->SetText(paramIn.innerTitleText);
  gui_->TitleBase->SetActive(!paramIn.innerTitleText.empty());

  dispItemList_ = std::move(itemList);
  dispNewindexList_.clear();
  // Ids become positions, so a repeated item is marked once: items 7, 9, 7 with 7 as new mark
  // position 0. An id that is not in the list is skipped.
  for (const int id : paramIn.dispNewItemIdSet) {
    const int first = IndexWhere(dispItemList_, [id](const ItemData& item) { return item.id == id; });
    if (first >= 0) dispNewindexList_.insert(first);
  }
  // Comes after both lists are filled, because ItemSetup reads them.
  grid_.Show(Count(dispItemList_));
  Window().Setup(paramIn.titleText, paramIn.messageText, PresetType::CLOSE, true, nullptr,
                 Unowned([closed = paramIn.callBack] { closed(0); }));
}

void GetMultiItemWindowCtrl::ItemSetup(IconItemCtrl& icon, int index) const {
  icon.Setup(dispItemList_.at(index), {.useInfo = true});
  icon.DispNew(dispNewindexList_.contains(index));
}
