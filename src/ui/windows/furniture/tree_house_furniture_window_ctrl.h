// TreeHouseFurnitureWindowCtrl: the shared window that tells what a piece of tree-house furniture is: its card, kind,
// size, height or depth, how many friends can use it (or the tune it adds) and its bond bonus. The tree house's list
// and the gacha's prize lists open it on a long press.
#pragma once

#include <optional>
#include <string>

#include "data/tree_house/tree_house_furniture.h"
#include "engine/base/callback.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_tree_house_furniture_ctrl.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class TreeHouseFurnitureWindowCtrl : public Component, public SharedWindow {
 public:
  struct SetupParam {
    Callback<> openEndCb;
    Callback<> closeEndCb;
    Shared<TreeHouseFurnitureStatic> thfs;
  };

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_InteriorWindow", ""}};
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    // The title is written through owCtrl.
    Ref<Node> Txt_Title = Bind("Base/Window/Title");
    Ref<Node> Obj_Set01 = Bind("Base/Window/InfoBase/Set01");
    Ref<CguiTextCtrl> Txt_Set01Mass = Bind<CguiTextCtrl>("Base/Window/InfoBase/Set01/Mass/Num");
    Ref<CguiTextCtrl> Txt_Set01HeightOrDepth = Bind<CguiTextCtrl>("Base/Window/InfoBase/Set01/Hgight_Depth/Num");
    Ref<CguiTextCtrl> Txt_Set01HeightOrDepthTitle = Bind<CguiTextCtrl>("Base/Window/InfoBase/Set01/Hgight_Depth/Title");
    Ref<Node> Obj_Set02 = Bind("Base/Window/InfoBase/Set02");
    Ref<CguiTextCtrl> Txt_Set02Mass = Bind<CguiTextCtrl>("Base/Window/InfoBase/Set02/Mass/Num");
    Ref<CguiTextCtrl> Txt_Set02Height = Bind<CguiTextCtrl>("Base/Window/InfoBase/Set02/Hgight_Depth/Num");
    Ref<CguiTextCtrl> Txt_Set02GoodsNum = Bind<CguiTextCtrl>("Base/Window/InfoBase/Set02/GoodsNum/Num");
    Ref<CguiTextCtrl> Txt_Type = Bind<CguiTextCtrl>("Base/Window/InfoBase/Type/Num");
    Ref<CguiTextCtrl> Txt_PlayTitle = Bind<CguiTextCtrl>("Base/Window/InfoBase/PlayNum/Title");
    Ref<CguiTextCtrl> Txt_PlayNum = Bind<CguiTextCtrl>("Base/Window/InfoBase/PlayNum/Num");
    Ref<CguiTextCtrl> Txt_BonusNum = Bind<CguiTextCtrl>("Base/Window/InfoBase/Bonus/Num");
    Ref<Node> Btn_Yaji_Left = Bind("Base/Window/Btn_Yaji_Left");
    Ref<Node> Btn_Yaji_Right = Bind("Base/Window/Btn_Yaji_Right");
    Ref<IconTreeHouseFurnitureCtrl> iconTreeHouseFurnitureCtrl =
        Bind<IconTreeHouseFurnitureCtrl>("Base/Window/CaedInterior/Card_Interior");
  };

  // What the window writes for a piece; the rules of its texts, apart from the widgets.
  struct Texts {
    bool set02 = false;
    std::string heightOrDepthTitle;
    std::string mass;
    std::string heightOrDepth;
    std::string goodsNum;
    std::string type;
    std::string playTitle;
    std::string playNum;
    // The play number's font size, when a long tune name needs a smaller one.
    std::optional<int> playNumFontSize;
    std::string bonus;
  };
  static Texts TextsOf(const TreeHouseFurnitureStatic& furniture);

  void Initialize();
  void Open(const SetupParam& setupParam);
  void ChangeFurniture();
  bool OnClickOwButton(int index);

  bool IsWindowOpen() const override;
  void DismissWindow() override;

  Shared<TreeHouseFurnitureStatic> DispTreeHouseFurnitureStatic;
  std::optional<GUI> guiData;

 private:
  Callback<> windowCloseEndCb;
  // The template's size, for a piece after one with a long tune name.
  float playNumFontSize_ = 0;
};
