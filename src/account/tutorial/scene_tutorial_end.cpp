#include "account/tutorial/scene_tutorial_end.h"

#include "data/data_manager.h"
#include "data/user/tutorial_util.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

void SceneTutorialEnd::OnEnableScene(const Shared<SceneArgs>& /*args*/) { saved_ = host_.Start(AwaitSaved()); }

Routine SceneTutorialEnd::AwaitSaved() {
  // A refused save has been told by the request gate, whose way on replaces this scene; the reset waits only until
  // nothing is in flight.
  co_await RequestsAnswered();
}

bool SceneTutorialEnd::OnEnableSceneWait() {
  if (saved_) return false;
  CanvasManager::SetBgTexture("selbg_home_out");
  CanvasManager::HdlCmnMenu().SetupMenu(false, "");
  DataManager& root = *DataManager::Instance();
  root.Initialize();
  root.DisableServerRequestByTutorial = false;
  initDataManager = StartRoutine(ResetData());
  return true;
}

// A request that fails for good restarts start-up, which drops this routine before it hands anything back.
Routine SceneTutorialEnd::ResetData() {
  co_await initialize_();
  TutorialUtil::RequestNextSequence(TutorialUtil::Sequence::DATA_RESET);
}
