// RequestGate: what the game does about a request that failed, the same for every command.
#pragma once

#include <optional>
#include <vector>

#include "data/data_shell.h"
#include "net/command.h"

class RequestGate : public Tracked {
 public:
  using Command = ORVFW::Http::Command;
  using ErrorCode = ORVFW::Http::ErrorCode;

  void Watch(const Shared<Command>& cmd, Command::Handler answered);
  // Asks the retry question about work that is no command. "No" restarts the game.
  void AskRetry(const ErrorCode& error, Callback<> retry);
  // For a new set of managers, to which no answer that is still due will come.
  void Reset();
  // Called in every frame.
  void Update();

  // From an error until the player has answered it; after a restart, until Reset.
  bool IsLocked() const { return lockByServerError_; }
  ORVFW::Http::ActionTypeMask ActionType() const { return actionType_; }
  // Locked by an error that offers no retry.
  bool IsFailing() const { return lockByServerError_ && retryCmdList_.empty() && retryWork_.empty(); }
  // While a command waits for the answer to the retry question, no other goes out before it.
  bool HoldsQueue() const { return !retryCmdList_.empty(); }
  // Grows whenever a request is given up.
  int FailureCount() const { return failureCount_; }

  void CbServerError(const Shared<Command>& cmd);
  void CbServerRetry(const Shared<Command>& cmd, const ErrorCode& error);

 private:
  void Show(const ErrorCode& error, DataShell::Buttons buttons, bool (RequestGate::*onButton)(int index));

  // Each tells whether the window may close.
  bool OnClickServerRetryWindow(int index);
  bool OnReload(int index);
  void Reload();
  bool OnMaintenance(int index);
  bool OnShutdown(int index);
  bool OnRestart(int index);

  bool lockByServerError_ = false;
  // The scene that was being entered when its reload was asked for, and waits for the end of that change.
  std::optional<SceneName> reloadPending_;
  ORVFW::Http::ActionTypeMask actionType_{};
  int failureCount_ = 0;
  std::vector<Shared<Command>> retryCmdList_;
  std::vector<Callback<>> retryWork_;
};
