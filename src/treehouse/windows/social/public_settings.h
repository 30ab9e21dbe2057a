// PublicSettings: the player's own room as others see it: its name, its appeal comment and who may visit, shown on
// the social window's public tab and changed through three small windows.
#pragma once

#include <string>
#include <vector>

#include "data/tree_house/tree_house_social.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace treehouse {

// A row of the public tab: the points one stamp earned.
struct StampPointRow : View<StampPointRow> {
  using View::View;

  Ref<CguiRawImageCtrl> Texture_Item = Bind<CguiRawImageCtrl>("Icon_Stamp/Texture_Item");
  Ref<CguiTextCtrl> total = Bind<CguiTextCtrl>("Txt_Toal/Num");
  Ref<CguiTextCtrl> week = Bind<CguiTextCtrl>("Txt_Week/Num");
  Ref<CguiTextCtrl> today = Bind<CguiTextCtrl>("Txt_Today/Num");
};

// The public tab's panel.
struct PublicPanel : View<PublicPanel> {
  using View::View;

  Ref<Node> root = Bind("");
  Ref<CguiTextCtrl> name = Bind<CguiTextCtrl>("Name/Txt");
  Ref<CguiTextCtrl> comment = Bind<CguiTextCtrl>("Comment/Txt");
  Ref<CguiTextCtrl> openConf = Bind<CguiTextCtrl>("OpenConf/Txt");
  Ref<CguiButtonCtrl> btnName = Bind<CguiButtonCtrl>("Name/Btn_Save");
  Ref<CguiButtonCtrl> btnComment = Bind<CguiButtonCtrl>("Comment/Btn_Save");
  Ref<CguiButtonCtrl> btnOpenconf = Bind<CguiButtonCtrl>("OpenConf/Btn_Save");
  Ref<CguiTextCtrl> txtConfMyid = Bind<CguiTextCtrl>("MyID/Base/Txt_ID");
  Ref<CguiButtonCtrl> btnConfCopy = Bind<CguiButtonCtrl>("MyID/Btn_Copy");
  Ref<CguiTextCtrl> date = Bind<CguiTextCtrl>("Txt_Date");
  // Row k holds stamp id k.
  std::vector<StampPointRow> stamps = {BindView<StampPointRow>("01"), BindView<StampPointRow>("02"),
                                       BindView<StampPointRow>("03"), BindView<StampPointRow>("04"),
                                       BindView<StampPointRow>("05"), BindView<StampPointRow>("06"),
                                       BindView<StampPointRow>("07"), BindView<StampPointRow>("08")};
};

// WIN_NAME and WIN_COMMENT: the room's name or its comment, typed.
struct TextWindow : View<TextWindow> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_Window", "RoomeNameWindow"},
                                          {"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_Window", "AppealCommentWindow"}};
  using View::View;

  Ref<CguiOpenWindowCtrl> win = Bind<CguiOpenWindowCtrl>("");
  Ref<ui::InputField> inputField = Bind<ui::InputField>("Base/Window/InputField");
  Ref<CguiTextCtrl> errorMessage = Bind<CguiTextCtrl>("Base/Window/Massage_03");
};

// Who may visit.
struct WIN_OPENCONF : View<WIN_OPENCONF> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_Window", "Window_OpenConf"}};
  using View::View;

  Ref<CguiOpenWindowCtrl> win = Bind<CguiOpenWindowCtrl>("");
  Ref<CguiToggleButtonCtrl> btnOpen = Bind<CguiToggleButtonCtrl>("Base/Window/Btn_FullOpen");
  Ref<CguiToggleButtonCtrl> btnFollower = Bind<CguiToggleButtonCtrl>("Base/Window/Btn_ForFollower");
  Ref<CguiToggleButtonCtrl> btnPrivate = Bind<CguiToggleButtonCtrl>("Base/Window/Btn_Private");
};

class PublicSettings : public Tracked {
 public:
  // `reopen` brings the social window back; `close` closes it without a choice.
  PublicSettings(Node& windowPanel, const PublicPanel& panel, Callback<> reopen, Callback<> close,
                 Callback<bool()> socialOpened);

  // The three lines of the public tab.
  void SetOpenConf() const;
  Routine NameOpen() { return TextOpen(kName); }
  Routine CommentOpen() { return TextOpen(kComment); }
  Routine ConfOpen();
  // All three windows are closed.
  bool Closed() const;
  // The public tab's stamp rows: each stamp's points in all, this week and today.
  void ShowStampPoints() const;

 private:
  enum Field { kName, kComment };
  // The choice of a window, once made.
  struct Choice {
    bool made = false;
    bool confirmed = false;
  };

  Routine TextOpen(Field field);
  bool OnClickOpenConf(CguiToggleButtonCtrl& button, int index);
  static TreeHousePublicInfo& Info();

  const PublicPanel& panel_;
  std::vector<StampPointRow> stamp_;
  TextWindow WIN_NAME;
  TextWindow WIN_COMMENT;
  WIN_OPENCONF conf_;
  Callback<> reopen_;
  Callback<> close_;
  Callback<bool()> socialOpened_;
  Choice choice_;
};

}  // namespace treehouse
