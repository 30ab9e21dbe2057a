// MissionMenu: the mission screen's tabs and group buttons, with their badges.
#pragma once

#include "engine/ui/view.h"
#include "mission/list/mission_tabs.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/meters.h"

// One tab or group button.
struct MissionToggleView : View<MissionToggleView> {
  using View::View;

  Ref<CguiToggleButtonCtrl> toggle = Bind<CguiToggleButtonCtrl>("");
  Ref<CguiTextCtrl> Txt = Bind<CguiTextCtrl>("BaseImage/Txt");
  BadgeView Cmn_Badge = BindView<BadgeView>("BaseImage/Cmn_Badge");
};

struct MissionMenuView : View<MissionMenuView> {
  using View::View;

  std::vector<MissionToggleView> Btn_Page = BindViews<MissionToggleView>("Btn_Page");
  std::vector<MissionToggleView> Btn_Mission = BindViews<MissionToggleView>("Grid/Btn_Mission");
};

// A tab only turns the buttons' page; the list follows when a button is pressed.
class MissionMenu : public Tracked {
 public:
  MissionMenu(MissionMenuView view, Callback<> onChosen);

  void Setup(MissionTabs tabs, MissionTabs::Place shown);
  // After a claim: keeps the shown group if it is still in its place, else goes to the first.
  void UpdateMissionData(MissionTabs tabs);
  // Empty only when there is no group at all.
  Shared<UserMissionGroup> Shown() const { return tabs_.At(shown_); }

 private:
  bool OnClickMissionTabButton(CguiToggleButtonCtrl& toggleBtn, int toggleIndex);
  bool OnClickMissionButton(CguiToggleButtonCtrl& toggleBtn, int toggleIndex);
  void Refresh() const;

  MissionMenuView view_;
  Callback<> onChosen_;
  MissionTabs tabs_;
  MissionTabs::Place shown_;
  int SelectTabIndex_ = 0;
};
