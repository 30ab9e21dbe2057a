// SceneGacha: the way into and out of the gacha screen; its controller does everything that shows.
#pragma once

#include "gacha/sel_gacha_ctrl.h"
#include "ui/shell/panel_scene.h"

class SceneGacha final : public PanelSceneOf<SelGachaCtrl> {
 public:
  SceneGacha();

 private:
  void OnCreatePanel(Node& panel) override;
  void OnEnter(const Shared<SceneArgs>& args) override;
  void OnLeave() override;
  Routine WaitForList();

  bool requesting_ = false;
};
