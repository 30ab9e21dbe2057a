// SceneProfile: the way into and out of the profile screen.
#pragma once

#include "social/profile/sel_profile_ctrl.h"
#include "ui/shell/panel_scene.h"

class SceneProfile final : public PanelSceneOf<SelProfileCtrl> {
 public:
  SceneProfile() : PanelSceneOf({.scene = SceneName::SceneProfile, .title = "個人檔案", .back = PanelBack::kScene}) {}

 private:
  void OnEnter(const Shared<SceneArgs>& args) override;
  // The avatar sent on leaving has its answer, and the loans theirs, before the next screen.
  void OnLeave() override;
  void OnClickReturnButton() override;
  CguiCmnMenuCtrl::OnClickMoveSequenceButton MenuShortcuts() override {
    return {&controller(), &SelProfileCtrl::OnClickMoveSequenceButton};
  }
  bool HoldsMenu() const override { return controller().IsProcessing(); }
  Routine AwaitSaved();
};
