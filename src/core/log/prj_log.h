// PrjLog: the game's own log switch.
#pragma once

#include <string>

#include "core/log/verbose.h"

struct PrjLog : ORVFW::Common::Verbose<PrjLog> {
  // What the log asks of the screen.
  struct Screen {
    virtual ~Screen() = default;
    // Opens the basic window with a close button.
    virtual void ShowMessage(const std::string& /*title*/, const std::string& /*message*/) {}
  };

  static void OpenDebugErrorWindow(const std::string& str);
};
