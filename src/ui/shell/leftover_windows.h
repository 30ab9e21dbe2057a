// CloseLeftoverWindows: shuts the windows that a scene left open over itself, before it is entered anew.
//
// The shell's windows outlive the scenes that open them. A scene that is entered again after a refresh starts from its
// top, without its arguments, and the windows of its earlier visit (a store, the pages of an event, a question) would
// stand over a screen that knows nothing of them. Each shared window is dismissed as it knows best; every other window
// on the shell's panels is closed as its close button would close it, so that its owner hears of it, or closed outright
// where it has none or its owner keeps it open. The server's error window is not among them.
#pragma once

#include "engine/base/routine.h"

// Ends when each window that was open, or opening, has closed.
Routine CloseLeftoverWindows();
