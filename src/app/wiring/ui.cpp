// What earlier rooms ask of the canvas shell.
#include "app/wiring.h"
#include "core/log/prj_log.h"
#include "core/screen/safe_area_scaler.h"
#include "core/upcall.h"
#include "data/quest/data_manager_quest.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "net/launcher/launcher_windows.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/help/help_window_ctrl.h"
#include "ui/shell/leftover_windows.h"
#include "ui/shell/loading/load_and_tips_ctrl.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/windows/quest/quest_skip_windows_ctrl.h"

namespace {

using CanvasType = SceneManager::CanvasType;

// The overrides are private because callers reach them through SceneShell, where access is checked
// against the base's declaration.
class ShellForScenes final : public SceneShell, public Tracked {
  void Initialize() override { CanvasManager::Initialize(); }
  bool IsInitialized() override { return CanvasManager::IsInitialized(); }

  void RequestFade(FadeType type) override { CanvasManager::RequestFade(type); }
  void RestartFade() override { CanvasManager::RestartFade(); }
  void CloseFade() override { CanvasManager::CloseFade(); }
  bool IsFadeOut() override { return CanvasManager::IsFadeOut(); }
  bool IsFinishFadeAction() override { return CanvasManager::IsFinishFadeAction(); }
  bool IsTouchWaitFadeAction() override { return CanvasManager::IsTouchWaitFadeAction(); }

  void SaveSortSettings() override {
    // The window is told to save before the update is requested; in reverse order the request
    // would precede that save. Without a canvas there is no window to tell, but the request is
    // still made.
    if (IsInitialized()) CanvasManager::Windows().Tell(WindowId::SortFilter, &SharedWindow::SaveWindow);
    SortFilterManager::RequestUpdateSortTypeData();
  }
  void EndMenuBarMove() override {
    if (IsInitialized()) CanvasManager::HdlCmnMenu().IsSceneManagerMoving = false;
  }

  bool IsLoadingShown() override { return CanvasManager::HdlLoadAndTipsCtrl().isActive(); }
  void StartTips(SceneName previous, const SceneRequest& next) override {
    // Reset before Start, because the callback set up below raises the flag again; a later reset
    // could wipe out an answer that had already come.
    tipsFinished_ = false;
    Start({.isDispTips = true,
           .prevSceneName = previous,
           .nextSceneName = next.name,
           .nextSceneArgs = next.args,
           .cbTipsDispFinish = {this, [this] { tipsFinished_ = true; }}});
  }
  // Passes default parameters without the tips callback, so tipsFinished_ keeps its value.
  void StartLoading() override { Start({}); }
  // A screen that was still closing has ignored the set-up, and never calls back.
  bool IsTipsFinished() override { return tipsFinished_ || !IsLoadingShown(); }
  void CloseLoading() override {
    // Undoes the move to the OVERLAY layer that Start makes when it shows the screen.
    CanvasManager::SwitchLayerHdlLoadAndTipsCtrl(CanvasType::SYSTEM);
    CanvasManager::HdlLoadAndTipsCtrl().Close(true);
  }

  void ForgetHelp() override {
    // Find may come back empty, in which case there is no current help id to forget.
    if (const auto help = CanvasManager::Windows().Find<HelpWindowCtrl>(WindowId::Help))
      help->SetCurrentOpenHelpId(HelpWindowCtrl::kNoHelp);
  }
  // The leading :: picks the free function; without it the method would call itself.
  Routine CloseLeftoverWindows() override { return ::CloseLeftoverWindows(); }
  Routine TellClosed(std::string message) override {
    // The server error window is shared with DataShellLink::ShowServerError, so this waits until
    // it is idle before Setup replaces its contents. The routine then ends only after OpenAndWait
    // has finished.
    co_await Until([] { return CanvasManager::HdlOpenWindowServerError().IsIdle(); });
    CanvasManager::HdlOpenWindowServerError().Setup("", message, PresetType::OK, false);
    co_await OpenAndWait(CanvasManager::HdlOpenWindowServerError());
  }

  static void Start(LoadAndTipsCtrl::SetupParam param) {
    // A busy screen is left wholly alone, layer included, so a screen on its way out is not moved
    // or given new contents. The callback in param is dropped with it, which is why IsTipsFinished
    // also looks at IsLoadingShown.
    if (!CanvasManager::HdlLoadAndTipsCtrl().IsIdle()) return;
    CanvasManager::SwitchLayerHdlLoadAndTipsCtrl(CanvasType::OVERLAY);
    CanvasManager::HdlLoadAndTipsCtrl().Setup(std::move(param));
  }

  // Starts as true, so that before the first StartTips nobody waits for tips that were never asked
  // for.
  bool tipsFinished_ = true;
};

class ShellForLog final : public PrjLog::Screen {
  void ShowMessage(const std::string& title, const std::string& message) override {
    // The routine is handed to the canvas manager, so logging does not wait for the message to be
    // closed. Before the canvas is initialized the message is not shown.
    if (CanvasManager::IsInitialized()) CanvasManager::Instance()->StartRoutine(Tell(title, message));
  }
};

class ShellForLauncher final : public DMMHelper::LauncherWindows {
  void ShowBasic(std::string title, std::string text, Callback<> onClose) override {
    // Calls Initialize itself, so a launcher message does not depend on a scene having prepared
    // the canvas.
    CanvasManager::Initialize();
    CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
    // The lambda keeps its own copy of onClose, because the window calls it after this method has
    // returned. The button number is ignored: whichever arrives, onClose runs.
    window.Setup(title, text, PresetType::CLOSE, false, Unowned([onClose](int) {
                   onClose();
                   return true;
                 }));
    window.Open();
  }

  Routine ShowOverlay(std::string title, std::string text) override {
    const Ref<Node> node = Resources::Instantiate("prefab/CmnOpenWindow");
    // Removes the window however the routine ends, including when its frame is destroyed while
    // still waiting. The guard is declared after node and so runs before node goes away; the test
    // covers a window that has already gone.
    const ScopeGuard remove([&] {
      if (node) node->Destroy();
    });
    // This window is an instance of its own on the OVERLAY canvas, so it does not occupy the
    // shared windows used elsewhere.
    SceneManager::AddPanelByBaseCanvas(CanvasType::OVERLAY, *node);
    node->Require<CguiOpenWindowCtrl>().Setup(title, text, PresetType::CLOSE, false);
    co_await OpenAndWait(node->Require<CguiOpenWindowCtrl>());
  }

  bool IsServerErrorOpen() override {
    // Without a canvas the answer is false, and the window list is not consulted.
    return CanvasManager::IsInitialized() && CanvasManager::Windows().IsOpen(WindowId::ServerError);
  }
};

// The answer of a quest skip moves its window on to the result.
class SkipWindowForQuests final : public DataManagerQuest::Screens {
  void GoNextSceneByQuestSkip(const std::vector<Protocol::DrewItem>& drewItems) override {
    CanvasManager::HdlQuestSkipWindowsCtrl().GoNextScene(drewItems);
  }
};

WIRE_ROOM() {
  Upcall<SceneShell>::Wire<ShellForScenes>();
  Upcall<DataManagerQuest::Screens>::Wire<SkipWindowForQuests>();
  Upcall<PrjLog::Screen>::Wire<ShellForLog>();
  Upcall<DMMHelper::LauncherWindows>::Wire<ShellForLauncher>();
}

}  // namespace
