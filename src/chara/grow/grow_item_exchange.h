// GrowItemExchange: the growth screen's exchange of a friend's spare growth items for stardust. On the rank-up tab at
// the top rank it offers the rank items that no rank needs any more; on the photo pocket tab, once the fourth pocket
// is open, her gems. It fills the conversion panels and the confirmation, warns before gems go (until the player
// ticks the box), sends the exchange and tells what it made.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "chara/grow/photo_pocket_rules.h"
#include "chara/grow/sel_chara_grow_tab.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class GrowItemExchange final : public Tracked {
 public:
  using TabType = chara_grow::TabType;
  static constexpr std::string_view kWindow = "SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Window_ItemExchange";

  // One side of a conversion panel.
  struct ItemBox : View<ItemBox> {
    using View::View;
    Ref<CguiTextCtrl> Name = Bind<CguiTextCtrl>("Txt_ItemBox");
    Ref<CguiTextCtrl> Num = Bind<CguiTextCtrl>("NumInfo/Num");
    Ref<CguiTextCtrl> Txt = Bind<CguiTextCtrl>("NumInfo/Txt");
    Ref<Node> Icon = Bind("ItemIcon");
  };
  NAMED_ENUM(ItemPosition, Left, Right);

  struct ItemConversion : View<ItemConversion> {
    using View::View;
    Ref<CguiTextCtrl> Title = Bind<CguiTextCtrl>("Title");
    Ref<CguiButtonCtrl> ButtonC = Bind<CguiButtonCtrl>("ButtonC");
    Ref<CguiTextCtrl> Txt_RateInfo = Bind<CguiTextCtrl>("Txt_RateInfo");
    std::array<ItemBox, 2> itemBoxeMap = {BindView<ItemBox>("Left"), BindView<ItemBox>("Right")};
  };

  // The panel at a tab's maximum, which carries the maximum text itself.
  struct PhotoMax : View<PhotoMax> {
    using View::View;
    ItemConversion itemConversion = BindView<ItemConversion>("Box");
    Ref<CguiTextCtrl> Txt_MaxInfo = Bind<CguiTextCtrl>("Txt_MaxInfo_Photo");
  };
  // The panel beside the photo pocket tab's strengthen button once all four pockets are open.
  struct PhotoPocketConversionStrengthen : View<PhotoPocketConversionStrengthen> {
    using View::View;
    ItemConversion itemConversion = BindView<ItemConversion>("Box");
  };

  // Both panels, on the right side of the growth screen's main view.
  struct Panels : View<Panels> {
    static constexpr ViewPlace kPlaces[] = {{"SceneCharaEdit/GUI/Prefab/GUI_CharaGrow", "CharaGrow_Main/Main/Right"}};
    using View::View;
    PhotoMax photoMax = BindView<PhotoMax>("PhotoMax");
    PhotoPocketConversionStrengthen photoPocketConversionStrengthen =
        BindView<PhotoPocketConversionStrengthen>("Photo_Exchange");
  };

  struct WindowItemExchange : View<WindowItemExchange> {
    static constexpr ViewPlace kPlaces[] = {{kWindow, "Window_ItemExchange"}};
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiTextCtrl> Txt_Title = Bind<CguiTextCtrl>("Base/Window/Title/Text");
    Ref<CguiTextCtrl> Left_Name = Bind<CguiTextCtrl>("Base/Window/Box/Left/Txt_ItemBox");
    Ref<Node> Left_Icon = Bind("Base/Window/Box/Left/ItemIcon");
    Ref<CguiTextCtrl> Left_Num = Bind<CguiTextCtrl>("Base/Window/Box/Left/NumInfo/Num");
    Ref<CguiTextCtrl> Left_Txt = Bind<CguiTextCtrl>("Base/Window/Box/Left/NumInfo/Txt");
    Ref<CguiTextCtrl> Right_Name = Bind<CguiTextCtrl>("Base/Window/Box/Right/Txt_ItemBox");
    Ref<Node> Right_Icon = Bind("Base/Window/Box/Right/ItemIcon");
    Ref<CguiTextCtrl> Right_Num = Bind<CguiTextCtrl>("Base/Window/Box/Right/NumInfo/Num");
    Ref<CguiTextCtrl> Txt_RateInfo = Bind<CguiTextCtrl>("Base/Window/Box/Txt_RateInfo");
    Ref<CguiRawImageCtrl> Left_IconTex = Bind<CguiRawImageCtrl>("Base/Window/ItemNumInfo01/Icon_Tex");
    Ref<CguiTextCtrl> Left_Category = Bind<CguiTextCtrl>("Base/Window/ItemNumInfo01/Txt");
    Ref<CguiTextCtrl> Left_BeforeNum = Bind<CguiTextCtrl>("Base/Window/ItemNumInfo01/Img_Yaji/Num_BeforeTxt");
    Ref<CguiTextCtrl> Left_AfterNum = Bind<CguiTextCtrl>("Base/Window/ItemNumInfo01/Img_Yaji/Num_AfterTxt");
    Ref<CguiRawImageCtrl> Right_IconTex = Bind<CguiRawImageCtrl>("Base/Window/ItemNumInfo02/Icon_Tex");
    Ref<CguiTextCtrl> Right_Category = Bind<CguiTextCtrl>("Base/Window/ItemNumInfo02/Txt01");
    Ref<CguiTextCtrl> Right_BeforeNum = Bind<CguiTextCtrl>("Base/Window/ItemNumInfo02/Img_Yaji/Num_BeforeTxt");
    Ref<CguiTextCtrl> Right_AfterNum = Bind<CguiTextCtrl>("Base/Window/ItemNumInfo02/Img_Yaji/Num_AfterTxt");
  };

  // `right` is the main view's right side, which holds both panels; `confirmed` the photo pocket tab's choice to
  // skip the warning.
  GrowItemExchange(chara_grow::SelCharaGrowHost& host, Node& right, bool& confirmed);

  // Shows the panel of the tab's case after the frame has shown its maximum. The panel takes over the maximum's text
  // and mark, and on the photo pocket tab before the maximum the tab's content.
  void ShowPanels(TabType tab, const CharaPackData& chara, const std::optional<std::string>& maxInfo,
                  CguiTextCtrl& maxText, Node& markMax, Node& tabContent);
  // The exchange's figures for the tab.
  static chara_grow::ExchangeValues RefParam(TabType tab, const CharaPackData& chara);
  // The rank items kept back: what every rank row above her present rank takes, also the rows above her present
  // cap, since the exchange cannot be undone.
  static int HoldStone(const CharaPackData& chara);

  void OnClickConvert();
  void OnClickExchangeCheckButton();
  bool OnItemExchangeWindowButtonCallback(int index);
  Routine ItemExchangeEffect();

  const PhotoMax& MaxPanel() const { return panels_.photoMax; }
  const PhotoPocketConversionStrengthen& StrengthenPanel() const { return panels_.photoPocketConversionStrengthen; }
  const WindowItemExchange& Window() const { return *itemExchangeWindow; }

 private:
  void Fill(ItemConversion& panel, TabType tab, const CharaPackData& chara);

  chara_grow::SelCharaGrowHost& host_;
  Panels panels_;
  std::optional<WindowItemExchange> itemExchangeWindow;
  bool& confirmed_;
  TabType shownTab_ = TabType::PhotoPocket;
  std::array<Ref<IconItemCtrl>, 2> maxIcons_;
  std::array<Ref<IconItemCtrl>, 2> strengthenIcons_;
  std::array<Ref<IconItemCtrl>, 2> windowIcons_;
};
