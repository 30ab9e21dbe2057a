// SelPurchaseStoneWindowCtrl: the shared window in which the player buys stones and packs for real money, on tabs of
// product plates; a pass product hands over to the pass shop.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/routine.h"
#include "engine/ui/view.h"
#include "shop/purchase/purchase_window_rules.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// Callers use Setup to open the window, IsActiveWindow to ask about it and the success listeners
// to follow purchases; the private routines do the rest across frames. The listed products, the
// stored product and the two status fields are shared by all of them.
class SelPurchaseStoneWindowCtrl : public Component {
 public:
  // Not a product's id: it is passed as the mark's sprite id for products in the release list, and
  // must stay equal to the -1 in CommentWords.
  static constexpr int DUMMY_MONTHLYPACK_PRODUCT_ID = -1;
  // The tab that can hold the pass-holder plate, and the one used when a requested tab has nothing
  // to show.
  static constexpr int ALL_TAB_INDEX = 0;
  static constexpr std::string_view kTemplate = "SceneShop/GUI/Prefab/GUI_PurchaseStoneWindow";
  static constexpr std::string_view kResultTemplate = "SceneShop/GUI/Prefab/GUI_PurchaseResultWindow";

  // NONE is idle. ERROR lasts for one Update, which then requests NONE; each of the others starts
  // one routine.
  MEMBER_ENUM(Status, NONE, ERROR, SETUP, AGE_AUTHENTICATION, PURCHASE);
  // The values index infoList, so Normal, Pack and Pass must keep the order in which that list is
  // built.
  MEMBER_ENUM(InfoListType, Normal, Pack, Pass);

  // Paths are relative to the prefab's root; the empty path binds the root itself.
  struct Window : View<Window> {
    static constexpr ViewPlace kPlaces[] = {{kTemplate, ""}};
    using View::View;

    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiButtonCtrl> Btn_Offer = Bind<CguiButtonCtrl>("Base/Window/Btn_Offer");
    Ref<Node> ScrollView = Bind("Base/Window/InBase/ScrollView");
    Ref<CguiTextCtrl> Num_Own = Bind<CguiTextCtrl>("Base/Window/ItemOwnBase/Num_Own");
    Ref<Node> Txt_None = Bind("Base/Window/InBase/Txt_None");
    Ref<CguiTabGroupCtrl> tabGroupCtrl = Bind<CguiTabGroupCtrl>("Base/Window/InBase/TabGroup");
  };

  // One information group of a plate; what a group lacks stays empty.
  struct BaseInfo : View<BaseInfo> {
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<CguiImageCtrl> Base_Pattern = BindOptional<CguiImageCtrl>("Base_Pattern");
    Ref<CguiImageCtrl> TitleBase = BindOptional<CguiImageCtrl>("TitleBase");
    Ref<Node> Img_Plus = BindOptional("Img_Plus");
    Ref<CguiRawImageCtrl> Buy_Img_Stone = BindOptional<CguiRawImageCtrl>("Buy_Img_Stone");
    Ref<CguiRawImageCtrl> Buy_Img_PackItem = BindOptional<CguiRawImageCtrl>("Buy_Img_PackItem");
    // Holds both ways to show a single item: the icon made when the plate is created and the raw
    // picture in MainItemOptionIcon.
    Ref<Node> MainItemFrame = BindOptional("Buy_Img_PackItem_Single");
    Ref<CguiRawImageCtrl> MainItemOptionIcon = BindOptional<CguiRawImageCtrl>("Buy_Img_PackItem_Single/Icon_Item");
    Ref<CguiTextCtrl> Txt_PackName = BindOptional<CguiTextCtrl>("Txt_PackName");
    Ref<CguiTextCtrl> Txt_Stone = BindOptional<CguiTextCtrl>("ItemInfo/Txt_Stone");
    Ref<CguiTextCtrl> Txt_Option = BindOptional<CguiTextCtrl>("ItemInfo/Txt_Option");
    Ref<CguiTextCtrl> Txt_MainItem = BindOptional<CguiTextCtrl>("ItemInfo/Txt_Option02");
    Ref<CguiTextCtrl> Txt_MainItem_Num = BindOptional<CguiTextCtrl>("Buy_Img_PackItem_Single/Txt_Window/Num_Txt");
  };

  // One plate of the grid, able to show a plain stone product, a pack or a pass by switching
  // between its three groups.
  struct BuyStonePlate : View<BuyStonePlate> {
    static constexpr ViewPlace kPlaces[] = {{"SceneShop/GUI/Prefab/CmnShop_BuyStone", ""}};
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<CguiButtonCtrl> CmnShop_BuyStone = Bind<CguiButtonCtrl>("");
    Ref<CguiImageCtrl> baseImage = Bind<CguiImageCtrl>("BaseImage");
    Ref<Node> Base_Rainbow = Bind("BaseImage/Base_Rainbow");
    // On the same node as Mark_Reasonable: one reference replaces the sprite, the other switches
    // the node on and off.
    Ref<CguiReplaceSpriteCtrl> iconImage = Bind<CguiReplaceSpriteCtrl>("BaseImage/Mark_Reasonable");
    Ref<Node> Mark_Reasonable = Bind("BaseImage/Mark_Reasonable");
    Ref<CguiTextCtrl> Mark_Reasonable_Txt = Bind<CguiTextCtrl>("BaseImage/Mark_Reasonable/Txt");
    Ref<CguiButtonCtrl> Info_Btn = Bind<CguiButtonCtrl>("BaseImage/Info_Btn");
    Ref<Node> PriceFrame = Bind("BaseImage/ItemOwnBase");
    Ref<CguiTextCtrl> Num_Txt = Bind<CguiTextCtrl>("BaseImage/ItemOwnBase/Num_Txt");
    Ref<CguiTextCtrl> Txt_Times = Bind<CguiTextCtrl>("BaseImage/Txt_Times");
    Ref<Node> Mark_Own = Bind("BaseImage/Mark_Own");
    Ref<CguiTextCtrl> Mark_Own_Txt = Bind<CguiTextCtrl>("BaseImage/Mark_Own/Txt");
    // The index is an InfoListType: 0 Normal, 1 Pack, 2 Pass.
    std::vector<BaseInfo> infoList = {BindView<BaseInfo>("BaseImage/Info_Normal"),
                                      BindView<BaseInfo>("BaseImage/Info_Pack"),
                                      BindView<BaseInfo>("BaseImage/Info_Pass")};
  };

  // The window shown after a successful purchase, filled by PrepareResult before it opens.
  struct ResultWindow : View<ResultWindow> {
    static constexpr ViewPlace kPlaces[] = {{kResultTemplate, ""}};
    using View::View;

    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiRawImageCtrl> Img_item = Bind<CguiRawImageCtrl>("Base/Window/Img_item");
    Ref<Node> Icon_item01 = Bind("Base/Window/Icon_item01");
    Ref<Node> Txt_Window = Bind("Base/Window/Icon_item01/Txt_Window");
    Ref<CguiTextCtrl> Txt_ItemNum = Bind<CguiTextCtrl>("Base/Window/Icon_item01/Txt_Window/Txt_ItemNum");
  };

  void Init();
  // Takes a tab type, not an index; GetTabIndex converts it.
  void Setup(int requestOpenTabType);
  static int GetTabIndex(int tabType) { return purchase_window::GetTabIndex(tabType); }
  // True from Setup until the window is closed or left for the pass shop, so it already holds
  // before the products have arrived.
  bool IsActiveWindow() const { return isActiveWindow; }
  // Called once for each successful purchase, after the result and any new product notices have
  // been dismissed.
  void AddOnSuccessPurchaseListener(Callback<> listener) { onSuccessPurchaseList.Add(std::move(listener)); }
  void RemoveOnSuccessPurchaseListener(const Callback<>& listener) { onSuccessPurchaseList.Remove(listener); }
  bool OnClickOwButton(int index);
  bool OnSelectTab(int index);
  void OnClickProductButton(const Shared<PurchaseProductOne>& product);
  void OnClickPresetInfoButton(const Shared<PurchaseProductOne>& product);

  void Update() override;

  // The products of the selected tab, as the plates show them.

 private:
  void OnUpdateWindow(BuyStonePlate& plate, int index);
  void OnTapPlate(int index);
  void BindPassLook(BuyStonePlate& plate, bool owned);
  void BindProductLook(BuyStonePlate& plate, const PurchaseProductOne& product);
  void ShowPlates(int tab);
  void OpenPassShop();

  Routine SetupSequence();
  Routine ConfirmPlainPurchase(Shared<PurchaseProductOne> product);
  Routine AgeAuthenticationSequence();
  Routine PurchaseSequence();
  Routine NotifyNewProduct(PurchaseProductRows productList);
  void PrepareResult(const PurchaseProductOne& product);

  // Empty until Init has run; the other methods use it without a check, so Init must come first.
  std::optional<Window> window;
  std::optional<ResultWindow> resultWindow;
  // The result's icon of an item shown by itself, made at its first need.
  Ref<IconItemCtrl> resultIconItemCtrl;
  TypedGrid<BuyStonePlate> plates_;
  // One handle for each routine that Update starts; the plain question runs without one.
  RoutineHandle setupSequence, purchaseSequence, ageAuthenticationSequence;
  // The selected tab's list, which plate indices refer to. It must change together with the number
  // of plates shown.
  PurchaseProductList currentPurchaseProductOneList;
  purchase_window::TabLists tabPurchaseProductOneListList;
  // Written just before PURCHASE is requested and cleared after a success or an age limit failure.
  Shared<PurchaseProductOne> purchaseProductOne;
  std::vector<int> releaseProductIdList;
  // False only between the notices of a purchase and the Setup that follows them.
  bool clearReleaseProductIdList = true;
  Event<> onSuccessPurchaseList;
  // What callers want next; apart from the reset after ERROR, Update only reads it.
  Status requestStatus = Status::NONE;
  // Written by Init and Update alone, so comparing it with requestStatus shows whether a new
  // request has come in.
  Status currentStatus = Status::NONE;
  int requestTabIndex = 0;
  bool isActiveWindow = false;
  // Taken once in SetupSequence, so the number of plates stays steady until the next Setup.
  bool isEnableMonthlyPack = false;
  bool isAllTab = true;
  // Set only while NotifyNewProduct is showing its notices.
  bool isNotifyNewProduct = false;
};
