// ScenePvp: the way into and out of the PvP lobby; a first visit goes through the introduction story first.
#pragma once

#include "pvp/lobby/sel_pvp_ctrl.h"
#include "ui/shell/panel_scene.h"

class ScenePvp final : public PanelSceneOf<SelPvpCtrl> {
 public:
  static constexpr const char* voiceSheet = pvp::kLobbyVoiceSheet;

  ScenePvp();

 private:
  void OnCreatePanel(Node& panel) override;
  void OnEnter(const Shared<SceneArgs>& args) override;
  void OnLeave() override;
  void OnClickReturnButton() override { controller().OnClickReturnButton(); }
  bool HoldsMenu() const override { return controller().IsBusy(); }
  Routine LoadVoices();
  Routine ReleaseVoices();
};
