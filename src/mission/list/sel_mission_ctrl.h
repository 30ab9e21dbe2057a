// SelMissionCtrl: the mission screen: it lists the chosen group, and claims one reward or all of them.
#pragma once

#include <optional>

#include "mission/list/mission_info.h"
#include "mission/list/mission_menu.h"
#include "mission/list/mission_special_window.h"
#include "ui/widgets/cgui_button_ctrl.h"

class SelMissionCtrl : public Component {
 public:
  void Init();
  // On every visit, once the missions have arrived.
  void Setup(const MissionOpenParam* args);

  void OnDisable() override { RequestMissionReward_.Stop(); }

 private:
  MEMBER_ENUM(RequestType, None, One, All, Event, Special);

  struct MissionView : View<MissionView> {
    static constexpr ViewPlace kPlaces[] = {{"SceneMission/GUI/Prefab/GUI_Mission", ""}};
    using View::View;

    MissionMenuView MenuAll = BindView<MissionMenuView>("Base/MenuAll");
    MissionHeadingView InfoBase_Normal = BindView<MissionHeadingView>("Base/InfoBase_Normal");
    MissionListView CmnList = BindView<MissionListView>("Base/CmnList");
    MissionHeadingView InfoBase_Event = BindView<MissionHeadingView>("Base/InfoBase_Event");
    MissionListView EventList = BindView<MissionListView>("Base/EventList");
    Ref<Node> Txt_Caution = Bind("Base/Txt_Caution");
    Ref<CguiButtonCtrl> Btn_Get = Bind<CguiButtonCtrl>("Base/Btn_Get");
  };

  struct MissionGUI {
    MissionGUI(MissionView view, SelMissionCtrl& screen);

    MissionMenu menu;
    MissionInfo normal;
    MissionInfo event;
    Ref<Node> Txt_Caution;
    Ref<CguiButtonCtrl> Btn_AllGet;
  };

  void UpdateDispMissionInfo();
  void OnClickGetButton(const Shared<UserMissionOne>& mission);
  void OnClickAllGetButton();
  // `mission` is for the types One and Special.
  Routine MissionDataUpdate(RequestType type, Shared<UserMissionGroup> group, Shared<UserMissionOne> mission);

  std::optional<MissionGUI> missionGuiData_;
  std::optional<GuiMissionSpecialWindow> guiSpecialWindow_;
  // From the tap until its last window has closed. Further claims are ignored meanwhile.
  RoutineHandle RequestMissionReward_;
};
