// The set-ups of the modal window that tells what an item is.
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/photo/photo_pack_data.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

Shared<ItemStaticBase> ItemOf(int itemId) { return DataManager::DmItem().GetItemStaticBase(itemId); }

int OwnedCount(int itemId) { return DataManager::DmItem().GetUserItemData(itemId).num; }

}  // namespace

IconItemCtrl& CguiOpenWindowCtrl::SetupItemInfoInternal(int itemId, bool disableBestFit) {
  Node& frame = *m_WindowRectTransform;
  if (m_MassageText) m_MassageText->GetLabel().SetBestFit(!disableBestFit);
  frame.At("ItemInfo_Stone").SetActive(false);
  frame.At("ItemInfo").SetActive(false);
  frame.At<CguiTextCtrl>("Txt_ItemName").SetText(ItemOf(itemId)->GetName());
  // The description and a question take the same place.
  frame.At<CguiTextCtrl>("Txt_Info").SetText("");
  return frame.At<IconItemCtrl>("Icon_Item/Icon_Item");
}

void CguiOpenWindowCtrl::SetupItemInfo(int itemId) {
  const Shared<ItemStaticBase> item = ItemOf(itemId);
  ShowSlots(false, true);
  SetTexts("確認", "");
  SetupItemInfoInternal(itemId, false).Setup(item);
  m_WindowRectTransform->At<CguiTextCtrl>("Txt_Info").SetText(item->GetInfo());

  const bool isStone = item->GetKind() == ItemDef::Kind::STONE;
  Node& counts = m_WindowRectTransform->At(isStone ? "ItemInfo_Stone" : "ItemInfo");
  counts.SetActive(true);
  counts.At<CguiTextCtrl>("Num_OwnAll").SetParams(OwnedCount(isStone ? ItemDef::ITEM_ID_STONE_UNION : itemId));
  if (!isStone) return;
  counts.At<CguiTextCtrl>("Num_OwnInfo")
      .SetParams(OwnedCount(ItemDef::ITEM_ID_STONE_CHARGE), OwnedCount(ItemDef::ITEM_ID_STONE_FREE));
}

void CguiOpenWindowCtrl::SetupItemInfo(int itemId, bool disableBestFit, const Text& titleText, const Text& massageText,
                                       const std::optional<ButtonList>& buttonList, bool isDispClose, Callback callback,
                                       ::Callback<> finishedCloseCb) {
  Setup(titleText, massageText, buttonList, isDispClose, std::move(callback), std::move(finishedCloseCb));
  SetupItemInfoInternal(itemId, disableBestFit).Setup(ItemOf(itemId), {.noPhotoEffect = true});
}

void CguiOpenWindowCtrl::SetupItemInfoNeedIconPhotoCtrl(const IconPhotoCtrl& ipc, bool disableBestFit,
                                                        const Text& titleText, const Text& massageText,
                                                        const std::optional<ButtonList>& buttonList, bool isDispClose,
                                                        Callback callback, ::Callback<> finishedCloseCb) {
  const int itemId = ipc.photoStaticData->GetId();
  Setup(titleText, massageText, buttonList, isDispClose, std::move(callback), std::move(finishedCloseCb));
  SetupItemInfoInternal(itemId, disableBestFit)
      .Setup(ItemOf(itemId), {.noPhotoEffect = true, .isDispChangePhoto = ipc.isDispChangePhoto, .forceSetup = true});
}
