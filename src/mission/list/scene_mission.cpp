/*
 * Asks for the mission list on entry, shows the panel after the wait for the answer, and on return
 * goes to the scene named in the opening arguments, or home if they name none. The arguments are
 * kept because both the opening tab and the way back depend on them.
 */
#include "mission/list/scene_mission.h"

#include "data/data_manager.h"
#include "data/mission/data_manager_mission.h"
#include "data/scene_args/scene_mission_args.h"

SceneMission::SceneMission()
    : PanelSceneOf({.scene = SceneName::SceneMission,
                    .title = "任務",
                    .background = BgObject("PanelBg_HomeIn"),
                    .back = PanelBack::kScene,
                    .showAtEntry = false}) {}

void SceneMission::OnEnter(const Shared<SceneArgs>& args) {
  missionArgs_ = args.As<MissionOpenParam>();
  DataManager::DmMission().RequestGetMissionList();
  // Started after the request is made, so that the wait in ShowMissions covers it.
  Prepare(ShowMissions());
}

Routine SceneMission::ShowMissions() {
  // A refusal has been told by the request gate; the screen then shows what the mission data holds.
  co_await RequestsAnswered();
  ShowPanel();
  controller().Setup(missionArgs_.Get());
}

void SceneMission::OnClickReturnButton() {
  if (missionArgs_ && missionArgs_->returnSceneName != SceneName::None) {
    RequestScene({missionArgs_->returnSceneName, missionArgs_->resultNextSceneArgs});
  } else {
    RequestScene({SceneName::SceneHome});
  }
}
