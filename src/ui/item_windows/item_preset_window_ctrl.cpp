/*
 * Fills one shared window with the contents of an item set, reached either from an item the player
 * holds out or from a product on sale. Both ways in set isOpenByPurchase first, since
 * SetupInternal and the cell callback read it to choose between the item icon and the product
 * picture. ShowEntries then rebuilds currentPartsDataList, and the grid calls OnUpdateItem to draw
 * each cell from that list. The list must therefore be complete before the Show call that is meant
 * to display it.
 */
#include "ui/item_windows/item_preset_window_ctrl.h"

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "engine/base/text.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(ItemPresetWindowCtrl);

namespace {

constexpr char kPackFolder[] = "Texture2D/Shop_BuyImg_Pack/";

// Line breaks are dropped without a space in their place, so "A\nB" becomes "AB".
std::string OneLine(std::string_view text) { return Replace(Replace(text, "\r", ""), "\n", ""); }

bool IsItemSet(int itemId) { return ItemDef::Id2Kind(itemId) == ItemDef::Kind::PRESET; }

}  // namespace

ItemPresetWindowCtrl& CanvasManager::HdlItemPresetWindowCtrl() {
  return Windows().Get<ItemPresetWindowCtrl>(WindowId::ItemPreset, [](ItemPresetWindowCtrl& window) {
    window.Init(Windows().GetNode(WindowId::SetItemDetail));
  });
}

void ItemPresetWindowCtrl::Init(Node& baseTr) {
  guiData.emplace(baseTr);
  guiData->owCtrl->Setup("", "", CguiOpenWindowCtrl::ButtonList{}, true);
  cells_.Attach(*guiData->ScrollView, {this, &ItemPresetWindowCtrl::OnUpdateItem});
  guiData->cancelButton->AddOnClickListener({this, [this] { guiData->owCtrl->ForceClose(); }});
}

// The picture path must go beyond the bare pack folder: a path equal to kPackFolder carries no
// file name, so such a product falls back to its iconPath and bonus item. One stone, paid or free,
// is enough to rule the main item out as well.
bool ItemPresetWindowCtrl::ChkDispItemSetting(const PurchaseProductOne& product) {
  return product.chargeNum == 0 && product.freeNum == 0 && !product.bonusItem && product.MainItem &&
         product.MainItem->num > 0 && product.MainItemIconOptionPath != kPackFolder;
}

void ItemPresetWindowCtrl::SetupInternal() {
  guiData->fukidashiBase->SetActive(isOpenByPurchase);
  guiData->purchaseIconBase->SetActive(isOpenByPurchase);
  guiData->itemIconBase->SetActive(!isOpenByPurchase);
  guiData->presetItemNumObj->SetActive(false);
}

void ItemPresetWindowCtrl::OpenByItem(const ItemData& itemData) {
  if (!IsItemSet(itemData.id)) return;
  for (CguiButtonCtrl* hidden :
       {guiData->buyButton.Get(), guiData->cancelButton.Get(), guiData->purchaseConfirmButton.Get()}) {
    hidden->GetNode().SetActive(false);
  }
  guiData->closeButton->SetActive(true);
  isOpenByPurchase = false;
  SetupInternal();
  guiData->presetIconItem->Setup(itemData);
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemData.id);
  guiData->presetItemName->SetText(item ? OneLine(item->GetName()) : "");
  guiData->owCtrl->Setup("", "", CguiOpenWindowCtrl::ButtonList{}, true);
  guiData->owCtrl->Open();
  ShowEntries(itemData);
}

void ItemPresetWindowCtrl::OpenByPurchase(const Shared<PurchaseProductOne>& purchaseProductOne,
                                          Callback<> onClickOKButton, Callback<>) {
  const PurchaseProductOne& product = *purchaseProductOne;
  isOpenByPurchase = true;
  guiData->buyButton->GetNode().SetActive(true);
  guiData->cancelButton->GetNode().SetActive(true);
  guiData->closeButton->SetActive(false);

  const bool byMainItem = ChkDispItemSetting(product);
  std::optional<ItemData> shown = byMainItem ? product.MainItem : product.bonusItem;
  const std::string picture = byMainItem ? product.MainItemIconOptionPath : product.iconPath;
  // A main item that is not a set has no contents to list, so the window is not opened for it.
  if (byMainItem && !IsItemSet(shown->id)) return;

  SetupInternal();
  guiData->purchaseIcon->SetRawImage(picture);
  guiData->presetItemName->SetText(OneLine(product.bonusItemTitle));
  guiData->buyPrice->SetText(PriceText(product.price));
  // Has to follow SetupInternal, which turns the balloon on for every purchase; here it stays on
  // only if there is a limit text.
  guiData->fukidashiBase->SetActive(!product.limitText.empty());
  // A full-width space in the limit text marks where the balloon breaks its line.
  guiData->fukidashiInfo->SetText(Replace(product.limitText, "　", "\n"));
  onClickOK_ = std::move(onClickOKButton);
  guiData->buyButton->AddOnClickListener({this, [this] {
                                            // The callback is copied before anything else runs, so
                                            // a purchase that opens this window again and replaces
                                            // onClickOK_ does not disturb the one being run. The
                                            // window is closed before the purchase starts.
                                            const Callback<> buy = onClickOK_;
                                            guiData->owCtrl->ForceClose();
                                            buy();
                                          }});
  guiData->owCtrl->Setup("", "", CguiOpenWindowCtrl::ButtonList{}, false);
  guiData->owCtrl->Open();

  // A bonus item that is not a set is dropped here, which leaves ShowEntries an empty list and the
  // grid only the stones.
  if (shown && !IsItemSet(shown->id)) shown.reset();
  ShowEntries(shown);
  // Rounds the cell count up to full rows: 5 entries give (5 + 3) / 4 * 4 = 8 cells, and
  // OnUpdateItem hides the last three. No entries still give 0.
  if (byMainItem) return cells_.Show((Count(currentPartsDataList) + GUIParts::NUM - 1) / GUIParts::NUM * GUIParts::NUM);
  // The paid stones always come first, then the free ones, then the set.
  if (product.freeNum > 0) {
    // Each insert goes to the front, so the free stones are put in before the paid ones to end up
    // behind them. Invalid differs from Hidden, which gives the free stones the Mark_Omake that
    // the paid ones go without.
    currentPartsDataList.insert(currentPartsDataList.begin(), {ItemData(ItemDef::ITEM_ID_STONE_FREE, product.freeNum),
                                                               ItemPresetData::DispType::Invalid});
  }
  currentPartsDataList.insert(currentPartsDataList.begin(), {ItemData(ItemDef::ITEM_ID_STONE_CHARGE, product.chargeNum),
                                                             ItemPresetData::DispType::Hidden});
  cells_.Show(Count(currentPartsDataList));
}

// Clears the previous list and text before looking at the set, so a missing set, or an id whose
// static data is no ItemPresetData, shows an empty grid instead of the last contents.
void ItemPresetWindowCtrl::ShowEntries(const std::optional<ItemData>& set) {
  currentPartsDataList.clear();
  guiData->presetItemInfo->SetText("");
  if (set) {
    if (const auto preset = DataManager::DmItem().GetItemStaticBase(set->id).As<const ItemPresetData>()) {
      guiData->presetItemInfo->SetText(preset->GetInfo());
      for (const ItemPresetData::Item& entry : preset->SetItemList()) {
        currentPartsDataList.push_back({ItemData(entry.itemId, entry.num), entry.dispType});
      }
    }
  }
  cells_.Show(Count(currentPartsDataList));
}

void ItemPresetWindowCtrl::OnUpdateItem(GUIParts& cell, int index) {
  // The index test comes first because the grid may ask for padding cells past the end of the
  // list. An entry without static data is hidden too, as the icon and the name below both need it.
  const bool shown = index < Count(currentPartsDataList) && currentPartsDataList[index].itemData.staticData;
  cell.baseObj->SetActive(shown);
  if (!shown) return;
  const PartsData& entry = currentPartsDataList[index];
  cell.iconItem->Setup(entry.itemData.staticData,
                       {.useInfo = true, .useMaxDetail = isOpenByPurchase, .viewItemCount = false});
  cell.Num_Txt->SetText(AmountText(entry.itemData.num));
  cell.Info_Txt->SetText(OneLine(entry.itemData.staticData->GetName()));
  cell.Mark_Omake->SetActive(isOpenByPurchase && entry.dispType != ItemPresetData::DispType::Hidden);
}
