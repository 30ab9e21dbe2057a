// CmnItemWindowCtrl: sells some of an owned item for coins.
#pragma once

#include <optional>

#include "data/item/item_data.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/count_stepper.h"

class CguiOpenWindowCtrl;

// Handles one sale at a time: the item's id and the chosen count are kept here between the
// confirmation, the request and the report.
class CmnItemWindowCtrl : public Component {
 public:
  // Binds the window and the selector's callback; the other methods use both without checking for
  // them.
  void Init();
  // `itemData` needs its static data, which is read without a check. It sets the name, the price
  // and the selector's limits, while the amounts before and after are read anew from the player's
  // data.
  void OpenBuyInfoWindow(const ItemData& itemData);

  // The item screen refreshes its list by this, once the report of a sale opens.
  Callback<> onSold;

 private:
  // The kit's ItemAmountRow, and the ItemChangeRow that adds the amounts before and after.
  struct AmountRowView : View<AmountRowView> {
    using View::View;

    Ref<CguiRawImageCtrl> Icon_Tex = Bind<CguiRawImageCtrl>("Icon_Tex");
  };
  struct ChangeRowView : View<ChangeRowView> {
    using View::View;

    // The empty path binds the row's own node, so the icon is looked up directly under it.
    AmountRowView amount = BindView<AmountRowView>("");
    Ref<CguiTextCtrl> Num_BeforeTxt = Bind<CguiTextCtrl>("Num_BeforeTxt");
    Ref<CguiTextCtrl> Num_AfterTxt = Bind<CguiTextCtrl>("Num_AfterTxt");
  };

  struct BuyInfoView : View<BuyInfoView> {
    static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/GUI_Cmn_ShopWindow_Normal", "Base/Window/Base_BuyInfo"}};
    using View::View;

    // Parent of the icon and the owned count, so hiding it for the report hides both.
    Ref<Node> Buy_Img = Bind("Buy_Img");
    Ref<IconItemCtrl> Icon_Item = Bind<IconItemCtrl>("Buy_Img/Icon_Item");
    Ref<CguiTextCtrl> Num_Owned = Bind<CguiTextCtrl>("Buy_Img/Txt_Window/Num_Txt");
    Ref<CguiTextCtrl> Txt01 = Bind<CguiTextCtrl>("Txt01");
    Ref<CguiTextCtrl> Txt02 = Bind<CguiTextCtrl>("Txt02");
    Ref<CountStepper> Exchange = Bind<CountStepper>("Parts_Exchange/Exchange");
    Ref<CguiTextCtrl> Num_Count = Bind<CguiTextCtrl>("Parts_Exchange/Exchange/Num_Txt");
    AmountRowView Parts_ItemNeedInfo = BindView<AmountRowView>("Parts_Exchange/Parts_ItemNeedInfo");
    Ref<CguiTextCtrl> Num_Price = Bind<CguiTextCtrl>("Parts_Exchange/Parts_ItemNeedInfo/Num_Txt");
    ChangeRowView Parts_ItemUseInfo = BindView<ChangeRowView>("Parts_Exchange/Parts_ItemUseInfo");
    ChangeRowView Parts_ItemUseCoin = BindView<ChangeRowView>("Parts_Exchange/Parts_ItemUseCoin");
  };

  // `change` is signed: the item's row passes the count as a negative, the coin row passes the
  // proceeds. 64 bits leave room for price times count.
  static void ShowChange(const ChangeRowView& row, std::int64_t before, std::int64_t change);
  // True lays the window out for choosing a count, false for the report.
  void SetupWindow(bool choosing) const;
  void UpdateSellInfo(int count);
  bool OnChoice(int index);
  Routine SellItemExecute();
  void OpenSellReportWindow(int sold) const;

  Ref<CguiOpenWindowCtrl> OpenWindowCtrl_;
  std::optional<BuyInfoView> BuyInfo_;
  Vec2 fullSize_;
  // Kept as an id, so that each update looks up the amount owned at that moment.
  int IconItemId_ = 0;
  // Follows the selector through UpdateSellInfo and is read when the sale starts.
  int inputNum_ = 0;
  RoutineHandle enumSellItem_;
};
