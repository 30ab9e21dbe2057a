// DataShellLink: the data root's way to the scene manager and the shared windows.
#pragma once

#include "data/data_shell.h"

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
  void SetNextScene(SceneName scene) override;
  void SetSceneReboot() override;
  void SetConnecting(bool shown) override;
};
