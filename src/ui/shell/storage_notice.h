// StorageNotice: tells the player that the data folder refuses what the game stores, in one question at a time, and
// that the stored settings could not be read.
#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/base/routine_host.h"

class StorageNotice : public Tracked {
 public:
  // Asks the player to make room, and calls `retry` at 「重試」. With `canGoOn` the question also has 「關閉」, which
  // drops the request; without, the question comes back until 「重試」. Requests made while it is open join it.
  void Ask(Callback<> retry, bool canGoOn);
  bool IsAsking() const { return static_cast<bool>(question_); }

  // Also tells, once, when the preferences stop being saved, and again only after a save has worked since; and, once,
  // that the preferences were damaged, and whether the account's ids were read from their copy.
  void Update();

 private:
  struct Request {
    Callback<> retry;
    bool canGoOn = false;
  };

  Routine Run();
  Routine TellLoss(bool accountKept);
  void RetryPreferences();

  std::vector<Request> waiting_;
  bool preferencesTold_ = false;
  RoutineHandle question_;
  RoutineHandle lossNotice_;
  // Last, so that the questions go before what they read.
  RoutineHost host_;
};
