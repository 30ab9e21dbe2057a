// DataShell: the windows and indicators that the data root needs of the screen shell; see Upcall.
#pragma once

#include <string>

#include "engine/base/callback.h"

class DataShell {
 public:
  enum class Buttons { kClose, kRestartOrWebsite, kNoYes };

  virtual ~DataShell() = default;

  // Closes the web view and forces the server-error window open, without a close button. `onButton` takes the button's
  // index and tells whether the window may close.
  virtual void ShowServerError(const std::string& title, const std::string& message, Buttons buttons,
                               Callback<bool(int)> onButton);
  // Asks no or yes in the basic window, without a close button, and answers when the window has finished closing.
  virtual void Confirm(const std::string& title, const std::string& message, Callback<void(bool yes)> onClosed);

  // Before a restart: hides the common menu bar, with its title and back handler, and turns the touch mask off.
  virtual void ClearMenuAndTouchMask() {}
  virtual void ClearMissionProgress() {}
  // Called in every frame. The indicator's animation starts anew when it appears.
  virtual void SetConnecting(bool /*shown*/) {}
};
