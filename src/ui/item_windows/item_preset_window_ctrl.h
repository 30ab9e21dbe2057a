// ItemPresetWindowCtrl: what an item set holds, four to a row; for a product of the paid-currency window also its
// picture, limit note, stones and a buy button.
#pragma once

#include <optional>
#include <vector>

#include "data/item/item_data.h"
#include "data/item/item_statics.h"
#include "data/purchase/purchase_product.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class ItemPresetWindowCtrl : public Component {
 public:
  struct PartsData {
    ItemData itemData;
    ItemPresetData::DispType dispType = ItemPresetData::DispType::Invalid;
  };

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/GUI_Cmn_SetItemDetailWindow", ""}};
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<IconItemCtrl> presetIconItem = Bind<IconItemCtrl>("Base/Window/Base_SetInfo/Buy_Img/Icon_Item");
    Ref<Node> itemIconBase = Bind("Base/Window/Base_SetInfo/Buy_Img");
    Ref<Node> presetItemNumObj = Bind("Base/Window/Base_SetInfo/Buy_Img/Txt_Window");
    Ref<CguiTextCtrl> presetItemName = Bind<CguiTextCtrl>("Base/Window/Base_SetInfo/Txt01");
    Ref<CguiTextCtrl> presetItemInfo = Bind<CguiTextCtrl>("Base/Window/Base_SetInfo/Txt02");
    Ref<Node> fukidashiBase = Bind("Base/Window/Base_SetInfo/tex_Fukidashi");
    Ref<CguiTextCtrl> fukidashiInfo = Bind<CguiTextCtrl>("Base/Window/Base_SetInfo/tex_Fukidashi/Txt_BuyInfo");
    Ref<Node> purchaseIconBase = Bind("Base/Window/Base_SetInfo/Buy_Img_kira");
    Ref<CguiRawImageCtrl> purchaseIcon = Bind<CguiRawImageCtrl>("Base/Window/Base_SetInfo/Buy_Img_kira");
    Ref<CguiButtonCtrl> buyButton = Bind<CguiButtonCtrl>("Base/Window/BtnOk");
    // What the buy button costs, on a product's window.
    Ref<CguiTextCtrl> buyPrice = Bind<CguiTextCtrl>("Base/Window/BtnOk/Price/Num_Txt");
    Ref<CguiButtonCtrl> cancelButton = Bind<CguiButtonCtrl>("Base/Window/BtnCancel");
    // Kept hidden: this window offers no purchase terms.
    Ref<CguiButtonCtrl> purchaseConfirmButton = Bind<CguiButtonCtrl>("Base/Window/PurchaseConfirmButton");
    Ref<Node> closeButton = Bind("Base/Window/BtnClose");
    Ref<Node> ScrollView = Bind("Base/Window/Base_SetInfo/InBase/ScrollView");
  };

  // One cell of the grid.
  struct GUIParts : View<GUIParts> {
    static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/CmnShop_SetItem", ""}};
    static constexpr int NUM = 4;
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<CguiTextCtrl> Num_Txt = Bind<CguiTextCtrl>("BaseImage/Buy_Img_Stone/Txt_Window/Num_Txt");
    Ref<CguiTextCtrl> Info_Txt = Bind<CguiTextCtrl>("BaseImage/Txt_BuyInfo01");
    Ref<IconItemCtrl> iconItem = Bind<IconItemCtrl>("BaseImage/Buy_Img_Stone/Icon_Item");
    Ref<Node> Mark_Omake = Bind("BaseImage/Mark_Omake");
  };

  // `baseTr` is the shared set-item window.
  void Init(Node& baseTr);
  // Only an item set opens the window.
  void OpenByItem(const ItemData& itemData);
  // `onClickOKButton` runs when the buy button is pressed; the window then closes.
  void OpenByPurchase(const Shared<PurchaseProductOne>& purchaseProductOne, Callback<> onClickOKButton,
                      Callback<> onClickCancelButton);
  // Shown by its main item alone: no stones, no bonus, and a picture named for the main item.
  static bool ChkDispItemSetting(const PurchaseProductOne& product);
  bool IsOpen() const { return guiData && !guiData->owCtrl->IsIdle(); }

  const std::vector<PartsData>& Entries() const { return currentPartsDataList; }

 private:
  void SetupInternal();
  void ShowEntries(const std::optional<ItemData>& set);
  void OnUpdateItem(GUIParts& cell, int index);

  std::optional<GUI> guiData;
  std::vector<PartsData> currentPartsDataList;
  bool isOpenByPurchase = false;
  TypedGrid<GUIParts> cells_;
  Callback<> onClickOK_;
};
