// MotionListWindow: the touch reactions of the viewed character, by the situation that brings them on.
#pragma once

#include "data/chara/chara_contact_static.h"
#include "engine/ui/view.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class CharaPackData;
class IconItemCtrl;

// What the upright and the level window both show.
struct TouchMotions {
  struct Motion {
    Shared<CharaContactStatic> contact;
    bool isOwned = false;
  };

  // Those that she has, then those that are listed before they are won.
  static TouchMotions Of(const CharaPackData& chara);

  std::vector<Motion> motions;
  std::vector<CharaContactStatic::Situation> contactSituationList;
  int contactSituation = 0;
};

// The window, for a level or an upright screen.
struct MotionListView : View<MotionListView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_CharaCamera_Window_H", ""},
                                          {"SelCmn/GUI/Prefab/GUI_CharaCamera_Window_V", ""}};
  using View::View;

  Ref<CguiOpenWindowCtrl> Window_MotionList = Bind<CguiOpenWindowCtrl>("Window_MotionList");
  Ref<Node> ActionList = Bind("Window_MotionList/Base/Window/ActionList/ScrollViewAll");
  Ref<Node> MotionList = Bind("Window_MotionList/Base/Window/MotionList/ScrollViewAll/ScrollView");
  Ref<CguiTextCtrl> Txt_Info = Bind<CguiTextCtrl>("Window_MotionList/Base/Window/ActionInfo/Txt_Info");
};

// A situation's tab.
struct SituationTabView : View<SituationTabView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/CharaCamera_Situation", ""}};
  using View::View;

  Ref<CguiToggleButtonCtrl> toggle = Bind<CguiToggleButtonCtrl>("");
  Ref<CguiTextCtrl> Text = Bind<CguiTextCtrl>("BaseImage/Text");
};

// A motion's row.
struct MotionRowView : View<MotionRowView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/CharaCamera_Motion", ""}};
  using View::View;

  // Where the row makes its item icon.
  Ref<Node> Icon_Item = Bind("Icon_Item");
  Ref<CguiTextCtrl> Txt_ItemName = Bind<CguiTextCtrl>("Txt_ItemName");
  Ref<Node> Disable = Bind("Disable");
};

class MotionListWindow : public Tracked {
 public:
  MotionListWindow(TouchMotions& motions, Node& panel);

  // Needs at least one situation.
  void Open();
  bool IsShown() const;

 private:
  struct Row {
    explicit Row(Node& node);
    MotionRowView view;
    Ref<IconItemCtrl> icon;
  };

  void UpdateActList(SituationTabView& tab, int index) const;
  bool OnClickActList(CguiToggleButtonCtrl& tab, int toggleIndex);
  void MakeMotList();
  void UpdateMotList(Row& row, int index) const;

  TouchMotions& motions_;
  MotionListView view_;
  Ref<CguiOpenWindowCtrl> window_;
  TypedGrid<SituationTabView> tabs_;
  TypedGrid<Row> rows_;
  std::vector<TouchMotions::Motion> dispContactPackList_;
};
