// ScenePresent: the way into and out of the present box, which the menu bar's 禮物 opens.
#pragma once

#include "mission/present/sel_present_ctrl.h"
#include "ui/shell/panel_scene.h"

class ScenePresent final : public PanelSceneOf<SelPresentCtrl> {
 public:
  ScenePresent();

 private:
  void OnEnter(const Shared<SceneArgs>& args) override;
  void OnLeave() override { controller().Disable(); }
  Routine ShowPresents();
};
