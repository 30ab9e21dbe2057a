#include "app/wiring/data_shell_link.h"

#include "core/scene/scene_manager.h"
#include "engine/base/diagnostics.h"

void DataShellLink::ShowServerError(const std::string& title, const std::string& message, Buttons buttons,
                                    Callback<bool(int)> onButton) {
  // Close the web view; set up HdlOpenWindowServerError with the preset CLOSE, TITLE_MENT or NO_YES, and force it open.
  Unbuilt("CanvasManager");
  DataShell::ShowServerError(title, message, buttons, std::move(onButton));
}

void DataShellLink::Confirm(const std::string& title, const std::string& message, Callback<void(bool)> onClosed) {
  Unbuilt("CanvasManager");  // HdlOpenWindowBasic with the preset NO_YES.
  DataShell::Confirm(title, message, std::move(onClosed));
}

void DataShellLink::ClearMenuAndTouchMask() {
  Unbuilt("CguiCmnMenuCtrl");  // SetupMenu with its display off, then CanvasManager::SetEnableCmnTouchMask(false).
}

void DataShellLink::ClearMissionProgress() {
  Unbuilt("SelMissionProgressCtrl");  // ClaerProgress.
}

void DataShellLink::PushMissionProgress(const Shared<UserMissionOne>& /*mission*/) {
  Unbuilt("SelMissionProgressCtrl");  // PushProgress.
}

SceneName DataShellLink::CurrentSceneName() const { return SceneManager::Instance()->CurrentSceneName(); }

void DataShellLink::SetNextScene(SceneName scene) { SceneManager::Instance()->SetNextScene(scene); }

void DataShellLink::SetSceneReboot() { SceneManager::Instance()->SetSceneReboot(); }

void DataShellLink::SetConnecting(bool /*shown*/) {
  // Show or hide the connecting indicator, once it exists; "SafeArea/Cmn_Connect" restarts from 0 when it appears.
  Unbuilt("CanvasManager");
}
