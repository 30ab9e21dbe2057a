// SceneBind: the screen that binds the account to an outside sign-in.
#pragma once

#include "account/account_scene.h"
#include "account/bind/sel_bind_ctrl.h"

class SceneBind final : public AccountScene<SelBindCtrl> {
 public:
  void OnCreateScene() override { Create(SceneName::SceneBind); }
  void OnEnableScene(const Shared<SceneArgs>& /*args*/) override {
    Show("綁定", {this, &SceneBind::OnClickReturnButton});
    controller_->AbandonBinding();
    requestNextScene_ = SceneName::None;
  }
  void Update() override {
    const bool isLeaving = requestNextScene_ != SceneName::None;
    if (isLeaving) SceneManager::Instance()->SetNextScene(requestNextScene_);
    CanvasManager::HdlCmnMenu().UpdateMenu(!isLeaving);
  }

 private:
  void OnClickReturnButton() {
    requestNextScene_ = SceneName::SceneOtherMenuTop;
    controller_->OnClickReturnButton();
  }

  SceneName requestNextScene_ = SceneName::None;
};
