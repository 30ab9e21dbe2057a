// SceneOption: the way into and out of the options screen.
#pragma once

#include "social/options/sel_option_ctrl.h"
#include "ui/shell/panel_scene.h"

class SceneOption final : public PanelSceneOf<SelOptionCtrl> {
 public:
  SceneOption() : PanelSceneOf({.scene = SceneName::SceneOption, .title = "選項"}) {}

 private:
  void OnEnter(const Shared<SceneArgs>& args) override;
  void OnLeave() override;
  CguiCmnMenuCtrl::OnClickMoveSequenceButton MenuShortcuts() override {
    return {&controller(), &SelOptionCtrl::OnClickMoveSequenceButton};
  }

  // The favourite character's.
  std::string voiceSheet_;
};
