// LauncherWindows: the windows that the launcher hand-over opens, reached through Upcall.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/routine.h"

namespace DMMHelper {

class LauncherWindows {
 public:
  virtual ~LauncherWindows() = default;

  // The basic window with only the close button, which calls `onClose` and closes it.
  virtual void ShowBasic(std::string /*title*/, std::string /*text*/, Callback<> /*onClose*/) {}
  // A "prefab/CmnOpenWindow" of its own on the overlay canvas, forced open. Ends when it has closed and is destroyed.
  virtual Routine ShowOverlay(std::string /*title*/, std::string /*text*/) { co_return; }
  virtual bool IsServerErrorOpen() { return false; }
};

}  // namespace DMMHelper
