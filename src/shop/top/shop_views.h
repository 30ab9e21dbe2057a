// The nodes of the shop screen: its main template, the two goods windows, a shop button and a goods cell.
#pragma once

#include "core/animation/ex_animator.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_behaviour.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// A forward declaration is enough, because ShopBtn holds the shop only through a Shared pointer.
struct ShopData;

namespace shop {

inline constexpr std::string_view kMainTemplate = "SceneShop/GUI/Prefab/GUI_Shop";

// One goods window, "Window0" or "Window1" of the main template.
struct GUIShopWindow : View<GUIShopWindow> {
  using View::View;

  // Members initialise in the order of declaration and after the View base, so root is already set
  // when this first initialiser reads it.
  Ref<Node> BaseObj = root;
  // The empty path binds a component of the window's own root node rather than of a child.
  Ref<ExAnimator> Anime = Bind<ExAnimator>("");
  Ref<CguiTextCtrl> TitleTxt = Bind<CguiTextCtrl>("Title/Txt");
  // Bound to the same node as TitleTxt. TitleIcon is a child of that node, so deactivating it
  // takes the words and the icon away together.
  Ref<CguiColorCtrl> TitleColors = Bind<CguiColorCtrl>("Title/Txt");
  Ref<CguiReplaceSpriteCtrl> TitleTex = Bind<CguiReplaceSpriteCtrl>("Title/Tex");
  Ref<CguiRawImageCtrl> TitleIcon = Bind<CguiRawImageCtrl>("Title/Txt/Icon_Item");
  // Parent of OwnIcon and NumOwn, so switching this one node shows or hides the amount along with
  // its icon.
  Ref<Node> ItemOwnBase = Bind("ItemOwnBase");
  Ref<CguiRawImageCtrl> OwnIcon = Bind<CguiRawImageCtrl>("ItemOwnBase/Icon_Img");
  Ref<CguiTextCtrl> NumOwn = Bind<CguiTextCtrl>("ItemOwnBase/Num_Own");
  Ref<Node> ScrollView = Bind("InBase/ScrollView");
  Ref<Node> TxtNoneObj = Bind("InBase/Txt_None");
  Ref<CguiTextCtrl> EndTimeText = Bind<CguiTextCtrl>("Num_Txt");
  // Shares its node with EndTimeText: the text is set through one member and its colours through
  // the other.
  Ref<CguiColorCtrl> EndTimeColors = Bind<CguiColorCtrl>("Num_Txt");
};

// Every member is found by its path under root, so a node renamed or moved in the template needs
// the same change here.
struct GUI : View<GUI> {
  static constexpr ViewPlace kPlaces[] = {{kMainTemplate, ""}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<Node> back = Bind("Deco_All");
  Ref<Node> RenderChara = Bind("RenderChara");
  Ref<CguiButtonCtrl> BtnNext_Left = Bind<CguiButtonCtrl>("BtnNext_Left");
  Ref<CguiButtonCtrl> BtnNext_Right = Bind<CguiButtonCtrl>("BtnNext_Right");
  Ref<Node> ShopList = Bind("ShopList");
  Ref<Node> ScrollView = Bind("ShopList/ScrollView");
  Ref<Node> ScrollContent = Bind("ShopList/ScrollView/Viewport/Content");
  // Lies beside ScrollView rather than inside it, so hiding ScrollView alone leaves the bar;
  // hiding ShopList covers both.
  Ref<Node> ScrollBar = Bind("ShopList/Scrollbar_Vertical");
  // SelShopCtrl picks an entry by currentShopWindowFlip and uses the same number for its array of
  // two goods grids, so entry 0 here has to stay paired with grid 0.
  std::vector<GUIShopWindow> Windows = BindViews<GUIShopWindow>("Window");
};

// One button of the shop list; an event shop shows its banner in place of the icon.
struct ShopBtn : View<ShopBtn> {
  static constexpr ViewPlace kPlaces[] = {{"SceneShop/GUI/Prefab/Shop_BtnNone", ""}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiButtonCtrl> BtnNone = Bind<CguiButtonCtrl>("");
  Ref<CguiReplaceSpriteCtrl> baseRepSprite = Bind<CguiReplaceSpriteCtrl>("BaseImage");
  Ref<CguiRawImageCtrl> ShopBtn_Icon = Bind<CguiRawImageCtrl>("BaseImage/ShopBtn_Icon");
  Ref<CguiRawImageCtrl> ShopBanner = Bind<CguiRawImageCtrl>("BaseImage/Tex");
  Ref<CguiTextCtrl> Txt = Bind<CguiTextCtrl>("BaseImage/Txt");
  Ref<Node> Mark = Bind("BaseImage/Mark_Passport_Buy");
  // Holds both the price icon and its number, which therefore appear and vanish with it.
  Ref<Node> ItemOwnBase = Bind("BaseImage/ItemOwnBase");
  Ref<CguiRawImageCtrl> ShopBtn_PriceIcon = Bind<CguiRawImageCtrl>("BaseImage/ItemOwnBase/Icon_Img");
  Ref<CguiTextCtrl> PriceTxt = Bind<CguiTextCtrl>("BaseImage/ItemOwnBase/Num_Txt");
  Ref<Node> Cmn_Mark_New = Bind("BaseImage/Cmn_Mark_New");
  // Starts at -1, which is no position in a list, until the button is given its place.
  int index = -1;
  // Null until a shop is assigned; shared ownership then keeps that shop alive while the button
  // refers to it.
  Shared<ShopData> itemData;
};

// One goods cell of a goods window.
struct Shop_ListSet_Btn : View<Shop_ListSet_Btn> {
  static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/CmnShop_BuyItem", ""}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiButtonCtrl> CmnShop_BuyItem = Bind<CguiButtonCtrl>("");
  Ref<CguiDataHolder> dataHolder = Bind<CguiDataHolder>("");
  // Lock and info are buttons on child nodes, apart from the one on the cell's root, so a cell
  // offers three separate click targets.
  Ref<CguiButtonCtrl> Cmn_Btn_Lock = Bind<CguiButtonCtrl>("Cmn_Btn_Lock");
  Ref<CguiButtonCtrl> Info_Btn = Bind<CguiButtonCtrl>("Info_Btn");
  Ref<IconItemCtrl> Icon_Item = Bind<IconItemCtrl>("BaseImage/Icon_Item/Icon_Item");
  Ref<CguiTextCtrl> Txt_BuyInfo01 = Bind<CguiTextCtrl>("BaseImage/Txt_BuyInfo01");
  Ref<CguiTextCtrl> Txt_BuyInfo02 = Bind<CguiTextCtrl>("BaseImage/Txt_BuyInfo02");
  Ref<CguiRawImageCtrl> Price_Item_Icon = Bind<CguiRawImageCtrl>("BaseImage/ItemOwnBase/Icon_Img");
  Ref<CguiTextCtrl> Item_Num_Txt = Bind<CguiTextCtrl>("BaseImage/Txt_Window/Num_Txt");
  Ref<CguiTextCtrl> Price_Num_Txt = Bind<CguiTextCtrl>("BaseImage/ItemOwnBase/Num_Txt");
  Ref<CguiTextCtrl> Txt_ItemOwn = Bind<CguiTextCtrl>("BaseImage/Txt_ItemOwn");
  Ref<Node> Cmn_Mark_New = Bind("BaseImage/Cmn_Mark_New");
  Ref<Node> Mark_Sold = Bind("BaseImage/Mark_Sold");
  // A child of Mark_Sold, so its words can be seen only while that mark is active.
  Ref<CguiTextCtrl> Mark_Sold_Txt = Bind<CguiTextCtrl>("BaseImage/Mark_Sold/Txt");
};

}  // namespace shop
