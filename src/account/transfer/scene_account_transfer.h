// SceneAccountTransfer: the screen of the transfer id and its password.
#pragma once

#include "account/transfer/sel_transfer_ctrl.h"
#include "ui/shell/panel_scene.h"

class SceneAccountTransfer final : public PanelSceneOf<SelTransferCtrl> {
 public:
  SceneAccountTransfer() : PanelSceneOf({.scene = SceneName::SceneAccountTransfer, .title = "帳號綁定"}) {}

 private:
  void OnEnter(const Shared<SceneArgs>& /*args*/) override { controller().Setup(true); }
};
