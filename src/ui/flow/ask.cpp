/*
 * Turns modal windows into awaitable questions. The variants wait for an idle window, set it up
 * and pass it to OpenAndWait, which installs the callback, opens the window and returns the choice
 * once it is idle again.
 */
#include "ui/flow/ask.h"

#include "engine/base/waits.h"
#include "ui/shell/canvas_manager.h"

Task<int> Ask(std::string title, std::string message, PresetType buttons, bool isDispClose) {
  return Ask(std::move(title), std::move(message), CguiOpenWindowCtrl::GetButtonPreset(buttons), isDispClose);
}

Task<int> Ask(std::string title, std::string message, CguiOpenWindowCtrl::ButtonList buttons, bool isDispClose) {
  // Setup must not change a window that still shows another question.
  co_await Until([] { return CanvasManager::HdlOpenWindowBasic().IsIdle(); });
  CanvasManager::HdlOpenWindowBasic().Setup(title, message, buttons, isDispClose);
  co_return co_await OpenAndWait(CanvasManager::HdlOpenWindowBasic());
}

Routine Tell(std::string title, std::string message, PresetType button, bool isDispClose) {
  co_await Ask(std::move(title), std::move(message), button, isDispClose);
}

Task<int> AskIn(Ref<CguiOpenWindowCtrl> window, CguiOpenWindowCtrl::Text title, CguiOpenWindowCtrl::Text message,
                PresetType buttons, bool isDispClose) {
  co_await Until([&] { return window->IsIdle(); });
  window->Setup(title, message, buttons, isDispClose);
  co_return co_await OpenAndWait(window);
}

Routine TellIn(Ref<CguiOpenWindowCtrl> window, CguiOpenWindowCtrl::Text title, std::string message) {
  co_await AskIn(window, std::move(title), std::move(message), PresetType::CLOSE);
}

Task<int> OpenAndWait(Ref<CguiOpenWindowCtrl> window) {
  const auto isFree = [&] { return !window || window->IsIdle(); };
  co_await Until(isFree);
  // Shared with the callback, so it stays valid whichever of the two lives longer. It starts as
  // kClosed, the answer if no button reports one.
  const auto answer = MakeShared<int>(kClosed);
  // The window may have been destroyed during the wait; then nothing opens and the answer is
  // kClosed.
  if (window) {
    window->RegistCallback(Unowned([answer](int index) {
      *answer = index;
      return true;
    }));
    window->Open();
  }
  // Waits for the closing, not the choice, so the next question finds the window free.
  co_await Until(isFree);
  co_return *answer;
}
