#include "account/tutorial/scene_tutorial_end.h"

#include "data/data_manager.h"
#include "data/user/tutorial_util.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

bool SceneTutorialEnd::OnEnableSceneWait() {
  // A step's save may still be on its way; the managers it answers to are about to be replaced.
  if (DataManager::IsServerRequesting()) return false;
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
