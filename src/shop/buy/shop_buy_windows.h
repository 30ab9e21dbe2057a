// The windows of the shop's buy flow: the confirmation in its four kinds, and the end window.
#pragma once

#include <array>
#include <string_view>

#include "engine/ui/slider.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace shop {

// The counts before and after of a confirmation and of the end window, below "Parts_Exchange".
struct ExchangeCountsView : View<ExchangeCountsView> {
  using View::View;

  // Paths start at the node the view is bound to, so the confirmations and the end window share
  // this view under different prefixes. Parts_ItemUseCoin holds the currency's side and
  // Parts_ItemUseInfo the side of the item bought.
  Ref<CguiTextCtrl> Txt_BuyItemType = Bind<CguiTextCtrl>("Parts_ItemUseCoin/Txt01");
  Ref<CguiTextCtrl> Txt_BuyBeforeMoney = Bind<CguiTextCtrl>("Parts_ItemUseCoin/Num_BeforeTxt");
  Ref<CguiTextCtrl> Txt_BuyAfterMoney = Bind<CguiTextCtrl>("Parts_ItemUseCoin/Num_AfterTxt");
  Ref<CguiTextCtrl> Txt_BuyBeforeCount = Bind<CguiTextCtrl>("Parts_ItemUseInfo/Num_BeforeTxt");
  Ref<CguiTextCtrl> Txt_BuyAfterCount = Bind<CguiTextCtrl>("Parts_ItemUseInfo/Num_AfterTxt");
  Ref<CguiRawImageCtrl> UseInfoImage = Bind<CguiRawImageCtrl>("Parts_ItemUseInfo/Icon_Tex");
  Ref<CguiRawImageCtrl> UseMoneyImage = Bind<CguiRawImageCtrl>("Parts_ItemUseCoin/Icon_Tex");
  // The parent of the item's two counts and its icon, for handling that side as a whole.
  Ref<Node> Parts_ItemUseInfo = Bind("Parts_ItemUseInfo");
};

// The part of a confirmation below its window base ("Base/Window" or, in the grow windows, "Base/Window/Nul").
struct BuyInfoView : View<BuyInfoView> {
  // Each entry pairs a prefab with the node where this part begins. The same prefab names stand
  // again as kNormal and kKiraKira in the window types below, so renaming a prefab means changing
  // both places.
  static constexpr ViewPlace kPlaces[] = {
      {"SceneShop/GUI/Prefab/GUI_Cmn_ShopWindow_Normal", "Base/Window"},
      {"SceneShop/GUI/Prefab/GUI_Cmn_ShopWindow_KiraKira", "Base/Window"},
      {"SceneShop/GUI/Prefab/GUI_Cmn_ShopWindow_Friends", "Base/Window/Nul"},
      {"SceneShop/GUI/Prefab/GUI_Cmn_ShopWindow_Friends_KiraKira", "Base/Window/Nul"}};
  using View::View;

  Ref<CguiTextCtrl> Txt_BuyItemName = Bind<CguiTextCtrl>("Base_BuyInfo/Txt01");
  Ref<CguiTextCtrl> Txt_BuyItemInfo = Bind<CguiTextCtrl>("Base_BuyInfo/Txt02");
  Ref<CguiTextCtrl> Txt_BuyItemReq = Bind<CguiTextCtrl>("Base_BuyInfo/Txt03");
  // This count sits beside the icon in Buy_Img, whereas Txt_BuyCount below sits with the plus and
  // minus buttons and the slider.
  Ref<CguiTextCtrl> Txt_BuyItemCount = Bind<CguiTextCtrl>("Base_BuyInfo/Buy_Img/Txt_Window/Num_Txt");
  ExchangeCountsView counts = BindView<ExchangeCountsView>("Base_BuyInfo/Parts_Exchange");
  // The same node that `counts` is bound to, here as a plain node. The price, the quantity buttons
  // and the slider also lie below it, so hiding it hides them too.
  Ref<Node> Parts_Exchange = Bind("Base_BuyInfo/Parts_Exchange");
  Ref<CguiTextCtrl> Txt_BuyCount = Bind<CguiTextCtrl>("Base_BuyInfo/Parts_Exchange/Exchange/Num_Txt");
  Ref<CguiTextCtrl> Txt_Price = Bind<CguiTextCtrl>("Base_BuyInfo/Parts_Exchange/Parts_ItemNeedInfo/Num_Txt");
  // The parent of IconItem and Txt_BuyItemCount.
  Ref<Node> BuyObject = Bind("Base_BuyInfo/Buy_Img");
  Ref<CguiRawImageCtrl> NeedInfoImage =
      Bind<CguiRawImageCtrl>("Base_BuyInfo/Parts_Exchange/Parts_ItemNeedInfo/Icon_Tex");
  Ref<CguiButtonCtrl> Btn_Plus = Bind<CguiButtonCtrl>("Base_BuyInfo/Parts_Exchange/Exchange/Btn_Plus");
  Ref<CguiButtonCtrl> Btn_Minus = Bind<CguiButtonCtrl>("Base_BuyInfo/Parts_Exchange/Exchange/Btn_Minus");
  Ref<ui::Slider> SliderBar = Bind<ui::Slider>("Base_BuyInfo/Parts_Exchange/Exchange/SliderBar");
  Ref<IconItemCtrl> IconItem = Bind<IconItemCtrl>("Base_BuyInfo/Buy_Img/Icon_Item");
};

// What every confirmation has beside the part below its window base.
struct BuyConfirmFrameView : View<BuyConfirmFrameView> {
  using View::View;

  // An empty path binds the component on the view's own root node.
  Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
  // These paths go through "Base/Window" in all four prefabs, even where the buy information lies
  // one level deeper under "Nul"; that is why the frame is a view apart from BuyInfoView. The text
  // hangs under BtnOk, while the button itself is ButtonR.
  Ref<CguiTextCtrl> errorText = Bind<CguiTextCtrl>("Base/Window/BtnOk/DisableText");
  Ref<CguiButtonCtrl> buyButton = Bind<CguiButtonCtrl>("Base/Window/ButtonR");
};

// What every confirmation has.
struct WindowBuyConfirm {
  // ShopBuyFlow works on whichever window is in use through a plain pointer to this base, while
  // the windows themselves live in its optionals. Resetting the optional pointed to leaves that
  // pointer dangling. The type has no virtual members, so dynamic_cast cannot tell the derived
  // kinds apart, and a window must not be deleted through the base.
  WindowBuyConfirm(const BuyConfirmFrameView& frame, const BuyInfoView& window);

  Ref<Node> baseObj;
  Ref<CguiOpenWindowCtrl> owCtrl;
  Ref<CguiTextCtrl> Txt_owErrorText;
  Ref<CguiButtonCtrl> BuyButton;
  BuyInfoView info;
};

// The normal and the premium-stone windows.
struct WindowBuyConfirmNormal : WindowBuyConfirm {
  static constexpr std::string_view kNormal = "SceneShop/GUI/Prefab/GUI_Cmn_ShopWindow_Normal";
  static constexpr std::string_view kKiraKira = "SceneShop/GUI/Prefab/GUI_Cmn_ShopWindow_KiraKira";

  struct GUI : View<GUI> {
    // Both prefabs are bound from their root by this one view, so every path below except an
    // optional one has to exist in both.
    static constexpr ViewPlace kPlaces[] = {{kNormal, ""}, {kKiraKira, ""}};
    using View::View;

    BuyConfirmFrameView frame = BindView<BuyConfirmFrameView>("");
    BuyInfoView info = BindView<BuyInfoView>("Base/Window");
    // The parent of the two photo buttons that follow, so hiding it takes both away.
    Ref<Node> notPhotoBuyInfo = Bind("Base/Window/Base_BuyInfo/Parts_NotPhotoBuy");
    Ref<CguiButtonCtrl> photoGrow = Bind<CguiButtonCtrl>("Base/Window/Base_BuyInfo/Parts_NotPhotoBuy/Btn_PhotoGrow");
    Ref<CguiButtonCtrl> photoSell = Bind<CguiButtonCtrl>("Base/Window/Base_BuyInfo/Parts_NotPhotoBuy/Btn_PhotoSell");
    Ref<Node> exchange = Bind("Base/Window/Base_BuyInfo/Buy_Img_Exchange");
    // Index 0 is the icon before the exchange and 1 the one after it; exchangeCounts keeps the
    // same order, so one index serves both arrays.
    std::array<Ref<IconItemCtrl>, 2> exchangeIcons{
        Bind<IconItemCtrl>("Base/Window/Base_BuyInfo/Buy_Img_Exchange/Buy_Img_Before/Icon_Item"),
        Bind<IconItemCtrl>("Base/Window/Base_BuyInfo/Buy_Img_Exchange/Buy_Img_After/Icon_Item")};
    std::array<Ref<CguiTextCtrl>, 2> exchangeCounts{
        Bind<CguiTextCtrl>("Base/Window/Base_BuyInfo/Buy_Img_Exchange/Buy_Img_Before/Txt_Window/Num_Txt"),
        Bind<CguiTextCtrl>("Base/Window/Base_BuyInfo/Buy_Img_Exchange/Buy_Img_After/Txt_Window/Num_Txt")};
    // Bound as optional because a prefab without this button shares the view; code that uses it
    // has to allow for its absence.
    Ref<CguiButtonCtrl> purchaseConfirm = BindOptional<CguiButtonCtrl>("Base/Window/Btn_PurchaseConfirm");
  };

  explicit WindowBuyConfirmNormal(const GUI& gui);

  Ref<Node> Base_NotPhotoBuyInfo;
  Ref<Node> BuyObjectDouble;
  std::array<Ref<IconItemCtrl>, 2> IconItemDouble;
  std::array<Ref<CguiTextCtrl>, 2> IconItemNumDouble;
  Ref<CguiButtonCtrl> Btn_PhotoGrow;
  Ref<CguiButtonCtrl> Btn_PhotoSell;
  // Only in the premium-stone window.
  Ref<CguiButtonCtrl> Btn_PurchaseConfirm;
};

// The growth items' windows, with the friends that need the item.
struct WindowBuyConfirmGrow : WindowBuyConfirm {
  static constexpr std::string_view kNormal = "SceneShop/GUI/Prefab/GUI_Cmn_ShopWindow_Friends";
  static constexpr std::string_view kKiraKira = "SceneShop/GUI/Prefab/GUI_Cmn_ShopWindow_Friends_KiraKira";

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{kNormal, ""}, {kKiraKira, ""}};
    using View::View;

    BuyConfirmFrameView frame = BindView<BuyConfirmFrameView>("");
    // The extra "Nul" level is absorbed by this prefix, which lets BuyInfoView serve the grow
    // windows with unchanged paths.
    BuyInfoView info = BindView<BuyInfoView>("Base/Window/Nul");
    // The message and the list hang directly under "Base/Window", outside "Nul", so hiding or
    // moving the buy information's node does not affect them.
    Ref<Node> notFriends = Bind("Base/Window/Message_NotFriends");
    Ref<Node> friendsScroll = Bind("Base/Window/InBase/ScrollView");
  };

  explicit WindowBuyConfirmGrow(const GUI& gui);

  Ref<Node> Message_NotFriends;
  Ref<Node> GrowCharaScroll;
};

// A row of the friends list, with a prefab of its own. ShopBuyFlow keeps one grid of these rows
// for each of the two grow windows and handles both through OnUpdateItem.
struct GUIFriendsUsecaseLabel : View<GUIFriendsUsecaseLabel> {
  static constexpr ViewPlace kPlaces[] = {{"SceneShop/GUI/Prefab/ShopFriendsUsecaseLabel", ""}};
  using View::View;

  // The View base is constructed before the members, so `root` can already be read here. The
  // button below is on this same node, which makes the whole row the tap area.
  Ref<Node> baseObj = root;
  Ref<CguiButtonCtrl> baseBtn = Bind<CguiButtonCtrl>("");
  // The name is doubled because the icon is a child of a node with the same name.
  Ref<IconCharaCtrl> charaIcon = Bind<IconCharaCtrl>("Icon_Chara/Icon_Chara");
  Ref<CguiTextCtrl> titleText = Bind<CguiTextCtrl>("Info/Title");
  Ref<CguiTextCtrl> numText = Bind<CguiTextCtrl>("Info/Num");
};

// With a single prefab and no shared base, this window is its own view and needs no separate GUI
// type as the confirmations do.
struct WindowBuyEnd : View<WindowBuyEnd> {
  static constexpr ViewPlace kPlaces[] = {{"SceneShop/GUI/Prefab/GUI_Cmn_ShopWindow_Result", ""}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
  Ref<CguiTextCtrl> Txt_ItemName = Bind<CguiTextCtrl>("Base/Window/Base_BuyInfo/Txt01");
  Ref<CguiTextCtrl> Txt_ItemCount = Bind<CguiTextCtrl>("Base/Window/Base_BuyInfo/Txt02");
  Ref<CguiTextCtrl> Txt_ItemReq = Bind<CguiTextCtrl>("Base/Window/Base_BuyInfo/Txt03");
  ExchangeCountsView counts = BindView<ExchangeCountsView>("Base/Window/Base_BuyInfo/Parts_Exchange");
};

}  // namespace shop
