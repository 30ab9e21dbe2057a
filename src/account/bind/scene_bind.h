// SceneBind: the screen that binds the account to an outside sign-in.
#pragma once

#include "account/bind/sel_bind_ctrl.h"
#include "ui/shell/panel_scene.h"

class SceneBind final : public PanelSceneOf<SelBindCtrl> {
 public:
  SceneBind() : PanelSceneOf({.scene = SceneName::SceneBind, .title = "綁定", .back = PanelBack::kScene}) {}

 private:
  void OnEnter(const Shared<SceneArgs>& /*args*/) override { controller().AbandonBinding(); }
  void OnClickReturnButton() override {
    RequestScene({SceneName::SceneOtherMenuTop});
    controller().OnClickReturnButton();
  }
};
