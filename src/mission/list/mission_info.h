// MissionInfo: the heading and the list of one group of missions. The screen has one for kinds and one for events.
#pragma once

#include "data/mission/user_mission_group.h"
#include "ui/missions/mission_bar_ctrl.h"
#include "ui/scroll/typed_grid.h"

class CguiRawImageCtrl;

class MissionInfo : public Tracked {
 public:
  using OnGet = Callback<void(const Shared<UserMissionOne>&)>;

  MissionInfo(Node& heading, Node& list, OnGet onGet);

  // No group hides it.
  void Show(const Shared<UserMissionGroup>& group);

 private:
  void OnUpdateMission(MissionBarCtrl& bar, int barIndex) const;

  Ref<Node> BaseObj_;
  Ref<Node> listObj_;
  // A heading has one of these two.
  Ref<CguiTextCtrl> TitleText_;
  Ref<CguiRawImageCtrl> Banner_;
  Ref<CguiTextCtrl> LimitText_;
  Ref<CguiTextCtrl> ClearCount_;
  Ref<Node> MarkComplete_;
  TypedGrid<MissionBarCtrl> Scroll_;
  OnGet onGet_;
  // A copy, since a claim reorders the group while its rows still show.
  std::vector<Shared<UserMissionOne>> missions_;
};
