// MissionMenu: the mission screen's tabs and group buttons, with their badges.
#pragma once

#include "engine/scene/node.h"
#include "mission/list/mission_tabs.h"

class CguiToggleButtonCtrl;

// A tab only turns the buttons' page; the list follows when a button is pressed.
class MissionMenu : public Tracked {
 public:
  MissionMenu(Node& menuAll, Callback<> onChosen);

  void Setup(MissionTabs tabs, MissionTabs::Place shown);
  // After a claim: keeps the shown group if it is still in its place, else goes to the first.
  void UpdateMissionData(MissionTabs tabs);
  // Empty only when there is no group at all.
  Shared<UserMissionGroup> Shown() const { return tabs_.At(shown_); }

 private:
  bool OnClickMissionTabButton(CguiToggleButtonCtrl& toggleBtn, int toggleIndex);
  bool OnClickMissionButton(CguiToggleButtonCtrl& toggleBtn, int toggleIndex);
  void Refresh() const;

  std::vector<Ref<CguiToggleButtonCtrl>> MissionTabBtnList_;
  std::vector<Ref<CguiToggleButtonCtrl>> MissionBtnList_;
  Callback<> onChosen_;
  MissionTabs tabs_;
  MissionTabs::Place shown_;
  int SelectTabIndex_ = 0;
};
