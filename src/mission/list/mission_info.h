// MissionInfo: the heading and the list of one group of missions. The screen has one for kinds and one for events.
#pragma once

#include "data/mission/user_mission_group.h"
#include "engine/ui/view.h"
#include "ui/missions/mission_bar_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

struct MissionHeadingView : View<MissionHeadingView> {
  using View::View;

  // A heading has one of these two.
  Ref<CguiTextCtrl> Txt_Title = BindOptional<CguiTextCtrl>("Txt_Title");
  Ref<CguiRawImageCtrl> Texture_Banner = BindOptional<CguiRawImageCtrl>("Texture_Banner");
  Ref<CguiTextCtrl> Num_Tem = Bind<CguiTextCtrl>("Num_Tem");
  Ref<CguiTextCtrl> Num_Clear = Bind<CguiTextCtrl>("Num_Clear");
  Ref<Node> Mark_complete = Bind("Mark_complete");
};

struct MissionListView : View<MissionListView> {
  using View::View;

  Ref<Node> ScrollViewAll = Bind("ScrollViewAll");
};

class MissionInfo : public Tracked {
 public:
  using OnGet = Callback<void(const Shared<UserMissionOne>&)>;

  MissionInfo(MissionHeadingView heading, MissionListView list, OnGet onGet);

  // No group hides it.
  void Show(const Shared<UserMissionGroup>& group);

 private:
  void OnUpdateMission(MissionBarCtrl& bar, int barIndex) const;

  MissionHeadingView heading_;
  MissionListView list_;
  TypedGrid<MissionBarCtrl> Scroll_;
  OnGet onGet_;
  // A copy, since a claim reorders the group while its rows still show.
  std::vector<Shared<UserMissionOne>> missions_;
};
