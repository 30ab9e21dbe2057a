/*
 * Ties the board's controller to the life of the scene: creating the panel gives it a way to ask
 * for another scene, entering enables it, leaving disables it, and the menu's shortcuts are passed
 * on to it.
 */
#include "chara/board/scene_pelka_board.h"

ScenePelkaBoard::ScenePelkaBoard()
    : PanelSceneOf({.scene = SceneName::ScenePelkaBoard,
                    .panel = std::string(PelkaBoardViews::kScreen),
                    .title = "探險！迷宮區域",
                    .background = BgTexture(""),
                    .music = "prd_bgm0003",
                    .back = PanelBack::kScene,
                    .showAtEntry = true}) {}

void ScenePelkaBoard::OnCreatePanel(Node& panel) {
  PanelSceneOf::OnCreatePanel(panel);
  controller().requestScene = {this, [this](SceneRequest next) { RequestScene(std::move(next)); }};
}

void ScenePelkaBoard::OnEnter(const Shared<SceneArgs>& /*args*/) {
  controller().Enable();
  // Enable comes first; the wait handed to Prepare belongs to the enabling that it has just begun.
  Prepare(controller().EnableWait());
}

void ScenePelkaBoard::OnLeave() { controller().Disable(); }

CguiCmnMenuCtrl::OnClickMoveSequenceButton ScenePelkaBoard::MenuShortcuts() {
  // Both arguments are dropped: the controller is asked for its answer without being told which
  // scene the shortcut names.
  return {this, [this](SceneName, const Shared<SceneArgs>&) { return controller().OnClickButtonMenu(); }};
}
