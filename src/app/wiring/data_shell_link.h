// DataShellLink: the data root's way to the scene manager and the shared windows.
#pragma once

#include <optional>

#include "data/data_shell.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"

class DataShellLink final : public DataShell {
 public:
  void ShowServerError(const std::string& title, const std::string& message, Buttons buttons,
                       Callback<bool(int)> onButton) override;
  void Confirm(const std::string& title, const std::string& message, Callback<void(bool)> onClosed) override;
  void ClearMenuAndTouchMask() override;
  void ClearMissionProgress() override;
  void PushMissionProgress(const Shared<UserMissionOne>& mission) override;
  SceneName CurrentSceneName() const override;
  bool IsSceneChange() const override;
  void ReloadScene(SceneName scene) override;
  void SetSceneReboot() override;
  void SetConnecting(bool shown) override;

 private:
  // The indicator that a request is under way.
  struct ConnectView : View<ConnectView> {
    static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/Server_Connect", ""}};
    using View::View;

    Ref<CguiAECtrl> Cmn_Connect = Bind<CguiAECtrl>("SafeArea/Cmn_Connect");
  };

  // Bound on first use, and again for the indicator of a new canvas.
  std::optional<ConnectView> connect_;
};
