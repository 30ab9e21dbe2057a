/*
 * Passes the requested scene and its arguments on at every step while the request stands, since
 * nothing here clears it.
 */
#include "quest/hub/hub_next_scene.h"

#include "core/scene/scene_manager.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

bool HubNextScene::Update() {
  if (state_.requestNextScene != SceneName::None) {
    SceneManager::Instance()->SetNextScene(state_.requestNextScene, state_.requestNextSceneArgs);
  }
  CanvasManager::HdlCmnMenu().UpdateMenu(state_.requestNextScene == SceneName::None, true);
  return true;
}
