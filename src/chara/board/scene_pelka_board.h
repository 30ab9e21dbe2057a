// ScenePelkaBoard: the PelkaBoard, entered from the character scene: the board below the menu bar, its controller,
// and the way back.
#pragma once

#include "chara/board/pelka_board_ctrl.h"
#include "ui/shell/panel_scene.h"

class ScenePelkaBoard final : public PanelSceneOf<PelkaBoardCtrl> {
 public:
  ScenePelkaBoard();

 protected:
  void OnCreatePanel(Node& panel) override;
  void OnEnter(const Shared<SceneArgs>& args) override;
  void OnLeave() override;
  void OnClickReturnButton() override { controller().OnClickButtonRetrun(); }
  CguiCmnMenuCtrl::OnClickMoveSequenceButton MenuShortcuts() override;
};
