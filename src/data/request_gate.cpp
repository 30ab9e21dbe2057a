#include "data/request_gate.h"

#include "core/prj_util.h"
#include "core/upcall.h"
#include "engine/base/collections.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "net/manager.h"

namespace {

using ORVFW::Http::ActionTypeMask;

constexpr int kYesButton = 1;
constexpr int kRestartButton = 0;

struct MaintenanceSettings {
  static constexpr std::string_view kSection = "maintenance";
  std::string url;
  RECORD(url);
};

DataShell& Shell() { return Upcall<DataShell>::Get(); }

}  // namespace

void RequestGate::Watch(const Shared<Command>& cmd, Command::Handler answered) {
  actionType_ = {};
  Command::SetupRequest(cmd, std::move(answered), {this, &RequestGate::CbServerError},
                        {this, &RequestGate::CbServerRetry});
}

void RequestGate::Reset() {
  lockByServerError_ = false;
  reloadPending_.reset();
  actionType_ = {};
  ++failureCount_;
  // Its question went with the windows, and a paused command would hold the queue for ever.
  for (const Shared<Command>& cmd : std::exchange(retryCmdList_, {})) cmd->Exit();
  retryWork_.clear();
}

void RequestGate::CbServerError(const Shared<Command>& cmd) {
  const ErrorCode error = *cmd->response->error_code;
  if (error.typ == ToInt(ActionTypeMask::REFRESH)) {
    Show(error, DataShell::Buttons::kClose, &RequestGate::OnReload);
  } else if (error.checkType(ActionTypeMask::MAINTE_WEB)) {
    Show(error, DataShell::Buttons::kRestartOrWebsite, &RequestGate::OnMaintenance);
  } else if (error.checkType(ActionTypeMask::SHUTDOWN)) {
    Show(error, DataShell::Buttons::kClose, &RequestGate::OnShutdown);
  } else if (error.checkType(ActionTypeMask::RETRY)) {
    return CbServerRetry(cmd, error);
  } else {
    Show(error, DataShell::Buttons::kClose, &RequestGate::OnRestart);
  }
  ++failureCount_;
  // This window has replaced any retry question, whose commands must not go out at some later "yes".
  retryCmdList_.clear();
  retryWork_.clear();
}

void RequestGate::CbServerRetry(const Shared<Command>& cmd, const ErrorCode& error) {
  if (!Contains(retryCmdList_, cmd)) retryCmdList_.push_back(cmd);
  Show(error, DataShell::Buttons::kNoYes, &RequestGate::OnClickServerRetryWindow);
}

void RequestGate::AskRetry(const ErrorCode& error, Callback<> retry) {
  retryWork_.push_back(std::move(retry));
  Show(error, DataShell::Buttons::kNoYes, &RequestGate::OnClickServerRetryWindow);
}

void RequestGate::Show(const ErrorCode& error, DataShell::Buttons buttons, bool (RequestGate::*onButton)(int)) {
  lockByServerError_ = true;
  Shell().ShowServerError(error.tit, fmt::format("{0}\n\nCODE:{1}", error.msg, error.id), buttons, {this, onButton});
}

bool RequestGate::OnClickServerRetryWindow(int index) {
  const auto commands = std::exchange(retryCmdList_, {});
  const auto work = std::exchange(retryWork_, {});
  if (index != kYesButton) {
    Shell().ClearMenuAndTouchMask();
    for (const Shared<Command>& cmd : commands) cmd->Exit();
    Shell().SetSceneReboot();
    return true;
  }
  lockByServerError_ = false;
  for (const Shared<Command>& cmd : commands) {
    cmd->Retry();
    // A command that the server refused has left the queue; a paused one is still in it.
    ORVFW::Http::Manager::Requeue(cmd);
  }
  for (const Callback<>& retry : work) retry();
  return true;
}

bool RequestGate::OnReload(int) {
  reloadPending_ = Shell().CurrentSceneName();
  Reload();
  lockByServerError_ = false;
  actionType_ = ActionTypeMask::REFRESH;
  return true;
}

void RequestGate::Update() {
  if (reloadPending_) Reload();
}

// A scene that is being entered, such as the home that waits for its check, is entered again once it has been. A
// scene that was being left stays left.
void RequestGate::Reload() {
  if (Shell().IsSceneChange()) return;
  const SceneName current = Shell().CurrentSceneName();
  if (std::exchange(reloadPending_, std::nullopt) != current) return;
  const bool aroundBattle = current == SceneName::SceneBattleSelector || current == SceneName::SceneBattleResult;
  Shell().ReloadScene(aroundBattle ? SceneName::SceneQuest : current);
}

bool RequestGate::OnMaintenance(int index) {
  if (index == kRestartButton) return OnRestart(index);
  platform::OpenUrl(platform::SettingsOf<MaintenanceSettings>().url);
  return false;
}

bool RequestGate::OnShutdown(int) {
  PrjUtil::ForceShutdown();
  return true;
}

// The lock stays until start-up initialises the data root again.
bool RequestGate::OnRestart(int) {
  Shell().Restart();
  return true;
}
