// Questions and notices in a modal window, for a routine to await.
//
//   if (co_await Ask("販賣確認", question) != kYes) co_return;
//   co_await Tell("確認", "已售出");
//
// Each waits until the window is free, and ends when it has closed again, so one may follow another at once.
#pragma once

#include <string>

#include "engine/base/routine.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// The answers of a window with two buttons, and of its close button.
inline constexpr int kNo = 0;
inline constexpr int kYes = 1;
inline constexpr int kClosed = CguiOpenWindowCtrl::CLOSE_BUTTON_INDEX;

// In the basic window. Gives the button's index.
Task<int> Ask(std::string title, std::string message, PresetType buttons = PresetType::NO_YES, bool isDispClose = true);
Task<int> Ask(std::string title, std::string message, CguiOpenWindowCtrl::ButtonList buttons, bool isDispClose = true);
Routine Tell(std::string title, std::string message, PresetType button = PresetType::CLOSE, bool isDispClose = true);

// In a window of the caller's own, which has no close button unless it is asked for.
Task<int> AskIn(Ref<CguiOpenWindowCtrl> window, CguiOpenWindowCtrl::Text title, CguiOpenWindowCtrl::Text message,
                PresetType buttons, bool isDispClose = false);
Routine TellIn(Ref<CguiOpenWindowCtrl> window, CguiOpenWindowCtrl::Text title, std::string message);

// Opens any window that the caller has set up, in place of whose callback it listens. Gives kClosed too when the window
// is closed without a choice, or destroyed.
Task<int> OpenAndWait(Ref<CguiOpenWindowCtrl> window);
