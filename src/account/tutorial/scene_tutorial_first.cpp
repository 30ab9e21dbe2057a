/*
 * Hosts the name and look screen on its own panel and hands the tutorial on when the screen is
 * done. OnEnableScene() starts the loading, OnEnableSceneWait() answers false until the screen is
 * built and then starts its flow, and Update() watches for the end.
 */
#include "account/tutorial/scene_tutorial_first.h"

#include "account/tutorial/sel_tutorial_first_ctrl.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "data/scene_args/scene_tutorial_first_args.h"
#include "data/user/tutorial_util.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

void SceneTutorialFirst::OnCreateScene() {
  basePanel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "SceneTutorialFirst");
  selTutorialFirstCtrl = basePanel->Add<SelTutorialFirstCtrl>();
  basePanel->SetActive(false);
}

void SceneTutorialFirst::OnEnableScene(const Shared<SceneArgs>& args) {
  CanvasManager::SetBgTexture({});
  CanvasManager::HdlCmnMenu().SetupMenu(false, "");
  receiveArgs = args.As<SceneTutorialFirstArgs>();
  handedBack_ = false;
  selTutorialFirstCtrl->StartLoading();
}

bool SceneTutorialFirst::OnEnableSceneWait() {
  if (!selTutorialFirstCtrl->Init()) return false;
  SoundManager::PlayBGM("prd_bgm0007");
  basePanel->SetActive(true);
  selTutorialFirstCtrl->StartFlow();
  return true;
}

void SceneTutorialFirst::Update() {
  // handedBack_ limits the request to one for each showing; OnEnableScene() clears it.
  if (handedBack_ || !selTutorialFirstCtrl->TutorialEnd()) return;
  handedBack_ = true;
  // Without args the scene counts as the USER_SETTING step.
  TutorialUtil::RequestNextSequence(receiveArgs ? receiveArgs->tutorialSequence : TutorialUtil::Sequence::USER_SETTING);
}

void SceneTutorialFirst::OnDisableScene() {
  // Term() destroys the parts, so the next showing loads and builds them again.
  selTutorialFirstCtrl->Term();
  basePanel->SetActive(false);
}

void SceneTutorialFirst::OnDestroyScene() {
  if (basePanel) basePanel->Destroy();
}
