// The application as a player runs it: in a window, with sound, on the machine's clock.
#pragma once

#include "engine/runtime/application.h"

namespace runtime {

// `start` builds the first scene. Returns when the window is closed or the game quits; throws when it cannot begin.
void RunInWindow(const Options& options, void (*start)());

}  // namespace runtime
