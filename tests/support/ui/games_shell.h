// The game's own shells in a test's place: what the data root and the scenes ask of the screens is answered as in the
// game, so that a refusal shows the game's own error window, whose button enters the scene anew.
#pragma once

#include <vector>

#include "app/wiring.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_upcalls.h"
#include "core/upcall.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

inline void UseTheGamesShells() {
  WireRooms();
  // As at the game's start, which each scene change goes back to.
  Upcall<SceneRenderSetting>::Get().Scene2Param(SceneManager::Instance()->GetNode());
}

// The buttons that the server error's window shows.
inline std::vector<Ref<Node>> ServerErrorButtons() {
  std::vector<Ref<Node>> buttons;
  for (const auto& choice : CanvasManager::HdlOpenWindowServerError().Choices()) {
    if (choice.m_Button && choice.m_Button->GetNode().IsActiveInHierarchy())
      buttons.push_back(choice.m_Button->GetNode());
  }
  return buttons;
}

inline bool ServerErrorShown() { return CanvasManager::HdlOpenWindowServerError().FinishedOpen(); }

// Once the change that the server error's button has started is over: whether it has entered `scene`.
inline bool Reentered(SceneName scene) {
  return !SceneManager::Instance()->IsSceneChange() && SceneManager::Instance()->CurrentSceneName() == scene;
}
