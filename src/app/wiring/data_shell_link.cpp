/*
 * Passes requests from the data side on to the scene manager and the canvas manager's shared
 * windows. The scene calls are plain forwards. A server error calls for the canvas's
 * initialization itself, while the menu, the mission progress and the connecting indicator are
 * left alone until the canvas is there. Confirm hands a routine to the canvas manager and returns
 * at once, so its answer arrives later through the callback. The only state kept is the view bound
 * to the connecting indicator.
 */
#include "app/wiring/data_shell_link.h"

#include "core/scene/scene_manager.h"
#include "engine/base/diagnostics.h"
#include "ui/flow/ask.h"
#include "ui/missions/sel_mission_progress_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/shell/shared_windows.h"

namespace {

// Takes its parameters by value so that the coroutine frame owns them; references could dangle
// once Confirm has returned and the question is still open.
Routine AskNoYes(std::string title, std::string message, Callback<void(bool)> onClosed) {
  onClosed(co_await Ask(title, message, PresetType::NO_YES, false) == kYes);
}

}  // namespace

void DataShellLink::ShowServerError(const std::string& title, const std::string& message, Buttons buttons,
                                    Callback<bool(int)> onButton) {
  CanvasManager::Initialize();
  CanvasManager::Windows().Tell(WindowId::WebView, &SharedWindow::DismissWindow);
  const PresetType preset = buttons == Buttons::kNoYes   ? PresetType::NO_YES
                            : buttons == Buttons::kClose ? PresetType::CLOSE
                                                         : PresetType::TITLE_MENT;
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowServerError();
  window.Setup(title, message, preset, false, std::move(onButton));
  window.ForceOpen();
}

void DataShellLink::Confirm(const std::string& title, const std::string& message, Callback<void(bool)> onClosed) {
  CanvasManager::Instance()->StartRoutine(AskNoYes(title, message, std::move(onClosed)));
}

void DataShellLink::ClearMenuAndTouchMask() {
  if (CanvasManager::IsInitialized()) CanvasManager::HdlCmnMenu().SetupMenu(false);
  CanvasManager::SetEnableCmnTouchMask(false);
}

void DataShellLink::ClearMissionProgress() {
  if (CanvasManager::IsInitialized()) CanvasManager::HdlMissionProgressCtrl().ClaerProgress();
}

void DataShellLink::PushMissionProgress(const Shared<UserMissionOne>& mission) {
  if (CanvasManager::IsInitialized()) CanvasManager::HdlMissionProgressCtrl().PushProgress(mission);
}

SceneName DataShellLink::CurrentSceneName() const { return SceneManager::Instance()->CurrentSceneName(); }

bool DataShellLink::IsSceneChange() const { return SceneManager::Instance()->IsSceneChange(); }

void DataShellLink::ReloadScene(SceneName scene) { SceneManager::Instance()->ReloadScene(scene); }

void DataShellLink::SetSceneReboot() { SceneManager::Instance()->SetSceneReboot(); }

void DataShellLink::SetConnecting(bool shown) {
  if (!CanvasManager::IsInitialized()) return;
  Node& indicator = CanvasManager::HdlServerConnectObj();
  // The view is bound to one node, so a different indicator address means that its bindings belong
  // to an earlier canvas and must be made anew.
  if (!connect_ || connect_->root.Get() != &indicator) connect_.emplace(indicator);
  // Tests the active flag before SetActive changes it, so a second call with true while the
  // indicator shows does not restart the animation.
  if (shown && !indicator.IsActive()) connect_->Cmn_Connect->PlayStartThenLoop();
  indicator.SetActive(shown);
}
