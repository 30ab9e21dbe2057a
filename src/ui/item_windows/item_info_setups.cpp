// The set-ups of the modal window that tells what an item is.
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/photo/photo_pack_data.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/text/amount_text.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/owned_counts_view.h"

namespace {

// Callers use the result without a check, so the id must have a record.
Shared<ItemStaticBase> ItemOf(int itemId) { return DataManager::DmItem().GetItemStaticBase(itemId); }

int OwnedCount(int itemId) { return DataManager::DmItem().GetUserItemData(itemId).num; }

// Built anew by each set-up from the window's frame, so the window itself keeps no reference to
// these parts.
struct ItemInfoView : View<ItemInfoView> {
  static constexpr ViewPlace kPlaces[] = {{"prefab/CmnOpenWindow_ItemInfo", "Base/Window"}};
  using View::View;

  Ref<IconItemCtrl> Icon_Item = Bind<IconItemCtrl>("Icon_Item/Icon_Item");
  Ref<CguiTextCtrl> Txt_ItemName = Bind<CguiTextCtrl>("Txt_ItemName");
  Ref<CguiTextCtrl> Txt_Info = Bind<CguiTextCtrl>("Txt_Info");
  // Two alternative panels for the owned amount: ItemInfo for ordinary items, ItemInfo_Stone for
  // stones. At most one of them is shown.
  OwnedCountsView ItemInfo = BindView<OwnedCountsView>("ItemInfo");
  OwnedCountsView ItemInfo_Stone = BindView<OwnedCountsView>("ItemInfo_Stone");
  // Paid and free stones apart.
  Ref<CguiTextCtrl> Num_OwnInfo = Bind<CguiTextCtrl>("ItemInfo_Stone/Num_OwnInfo");
};

}  // namespace

// The part that the set-ups share: it writes the name, clears the description and hides both
// amount panels. The icon is returned unfilled, because each caller sets it up with its own
// options.
IconItemCtrl& CguiOpenWindowCtrl::SetupItemInfoInternal(int itemId, bool disableBestFit) {
  const ItemInfoView frame(*m_WindowRectTransform);
  // The message text may be absent, in which case there is no fitting to set. Note that the flag
  // is inverted: true turns best fit off.
  if (m_MassageText) m_MassageText->GetLabel().SetBestFit(!disableBestFit);
  // Both panels are hidden first, since the window may have shown the other kind of item before.
  frame.ItemInfo_Stone.root->SetActive(false);
  frame.ItemInfo.root->SetActive(false);
  frame.Txt_ItemName->SetText(ItemOf(itemId)->GetName());
  // The description and a question take the same place.
  frame.Txt_Info->SetText("");
  return *frame.Icon_Item;
}

// Describes an item and tells how many the player owns, with an empty message so that the
// description has the place to itself.
void CguiOpenWindowCtrl::SetupItemInfo(int itemId) {
  const Shared<ItemStaticBase> item = ItemOf(itemId);
  ShowSlots(false, true);
  SetTexts("確認", "");
  SetupItemInfoInternal(itemId, false).Setup(item);
  const ItemInfoView frame(*m_WindowRectTransform);
  // Has to follow SetupItemInfoInternal, which empties this text.
  frame.Txt_Info->SetText(item->GetInfo());

  const bool isStone = item->GetKind() == ItemDef::Kind::STONE;
  const OwnedCountsView& counts = isStone ? frame.ItemInfo_Stone : frame.ItemInfo;
  counts.root->SetActive(true);
  // For a stone the total is read under ITEM_ID_STONE_UNION, whichever stone id was passed; for
  // other items it is the amount of the item itself.
  counts.Num_OwnAll->SetParams(AmountText(OwnedCount(isStone ? ItemDef::ITEM_ID_STONE_UNION : itemId)));
  // The remaining line belongs to the stone panel, which stays hidden for other items.
  if (!isStone) return;
  // The paid amount fills the first place of the text and the free amount the second.
  frame.Num_OwnInfo->SetParams(AmountText(OwnedCount(ItemDef::ITEM_ID_STONE_CHARGE)),
                               AmountText(OwnedCount(ItemDef::ITEM_ID_STONE_FREE)));
}

// Asks a question about an item: the caller's message and buttons are shown with its icon and
// name, while the description stays empty and both amount panels stay hidden.
void CguiOpenWindowCtrl::SetupItemInfo(int itemId, bool disableBestFit, const Text& titleText, const Text& massageText,
                                       const std::optional<ButtonList>& buttonList, bool isDispClose, Callback callback,
                                       ::Callback<> finishedCloseCb) {
  Setup(titleText, massageText, buttonList, isDispClose, std::move(callback), std::move(finishedCloseCb));
  SetupItemInfoInternal(itemId, disableBestFit).Setup(ItemOf(itemId), {.noPhotoEffect = true});
}

// Works like the set-up above, but for a photo that is already on an icon: the item's id comes
// from that icon, which must therefore have its photo data.
void CguiOpenWindowCtrl::SetupItemInfoNeedIconPhotoCtrl(const IconPhotoCtrl& ipc, bool disableBestFit,
                                                        const Text& titleText, const Text& massageText,
                                                        const std::optional<ButtonList>& buttonList, bool isDispClose,
                                                        Callback callback, ::Callback<> finishedCloseCb) {
  const int itemId = ipc.photoStaticData->GetId();
  Setup(titleText, massageText, buttonList, isDispClose, std::move(callback), std::move(finishedCloseCb));
  // Passes on the given icon's isDispChangePhoto, so that this icon is set up with the same
  // choice.
  SetupItemInfoInternal(itemId, disableBestFit)
      .Setup(ItemOf(itemId), {.noPhotoEffect = true, .isDispChangePhoto = ipc.isDispChangePhoto, .forceSetup = true});
}
