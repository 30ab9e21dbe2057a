// SceneAccountTransfer: the screen of the transfer id and its password.
#pragma once

#include "account/account_scene.h"
#include "account/transfer/sel_transfer_ctrl.h"

class SceneAccountTransfer final : public AccountScene<SelTransferCtrl> {
 public:
  void OnCreateScene() override { Create(SceneName::SceneAccountTransfer); }
  void OnEnableScene(const Shared<SceneArgs>& /*args*/) override {
    Show("帳號綁定", {controller_.Get(), &SelTransferCtrl::OnClickReturnButton});
    controller_->Setup(true);
  }
  void Update() override { CanvasManager::HdlCmnMenu().UpdateMenu(true); }
};
