#include "mission/list/scene_mission.h"

#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/mission/data_manager_mission.h"
#include "data/scene_args/scene_mission_args.h"
#include "mission/list/sel_mission_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

void SceneMission::OnCreateScene() {
  basePanel_ = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "SceneMission");
  selPresentCtrl_ = basePanel_->Add<SelMissionCtrl>();
  selPresentCtrl_->Init();
  basePanel_->SetActive(false);
}

void SceneMission::OnEnableScene(const Shared<SceneArgs>& args) {
  missionArgs_ = args.As<MissionOpenParam>();
  requestNextScene_ = {};
  CanvasManager::HdlCmnMenu().SetupMenu(true, "任務", {this, &SceneMission::OnClickReturnButton});
  CanvasManager::SetBgObj("PanelBg_HomeIn");
  SoundManager::PlayBGM("prd_bgm0013");
  DataManager::DmMission().RequestGetMissionList();
}

bool SceneMission::OnEnableSceneWait() {
  if (DataManager::IsServerRequesting()) return false;
  basePanel_->SetActive(true);
  selPresentCtrl_->Setup(missionArgs_.Get());
  return true;
}

void SceneMission::Update() {
  const bool isLeaving = requestNextScene_.name != SceneName::None;
  if (isLeaving) SceneManager::Instance()->SetNextScene(requestNextScene_.name, requestNextScene_.args);
  CanvasManager::HdlCmnMenu().UpdateMenu(!isLeaving);
}

void SceneMission::OnClickReturnButton() {
  requestNextScene_ = {SceneName::SceneHome};
  if (missionArgs_ && missionArgs_->returnSceneName != SceneName::None)
    requestNextScene_ = {missionArgs_->returnSceneName, missionArgs_->resultNextSceneArgs};
}
