// SceneMission: the way into and out of the mission screen.
#pragma once

#include "mission/list/sel_mission_ctrl.h"
#include "ui/shell/panel_scene.h"

struct MissionOpenParam;

class SceneMission final : public PanelSceneOf<SelMissionCtrl> {
 public:
  SceneMission();

 private:
  void OnEnter(const Shared<SceneArgs>& args) override;
  void OnClickReturnButton() override;
  Routine ShowMissions();

  Shared<MissionOpenParam> missionArgs_;
};
