#include "ui/shell/leftover_windows.h"

#include "engine/base/collections.h"
#include "engine/base/enums.h"
#include "engine/base/waits.h"
#include "engine/ui/button.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

// A window opens and closes in a fraction of a second; one that has not closed by then is not stepped, and is left.
constexpr int kMostFrames = 120;

// On the system panel and the overlay's window panel; the error window lies on the overlay's message panel.
std::vector<Ref<CguiOpenWindowCtrl>> OpenWindows() {
  std::vector<Ref<CguiOpenWindowCtrl>> open;
  for (const Node* panel : {&CanvasManager::SystemPanel(), &CanvasManager::OverlayWindowPanel()}) {
    for (const Ref<CguiOpenWindowCtrl>& window : panel->GetAllInChildren<CguiOpenWindowCtrl>())
      if (!window->IsIdle()) open.push_back(window);
  }
  return open;
}

Ref<ui::Button> CloseButtonOf(const CguiOpenWindowCtrl& window) {
  const Ref<Node>& close = window.m_BtnCloseObj;
  return close && close->IsActiveInHierarchy() ? close->Get<ui::Button>() : nullptr;
}

}  // namespace

Routine CloseLeftoverWindows() {
  if (!CanvasManager::IsInitialized()) co_return;
  for (const WindowId id : EnumValues<WindowId>()) CanvasManager::Windows().Tell(id, &SharedWindow::DismissWindow);

  std::vector<Ref<CguiOpenWindowCtrl>> left = OpenWindows();
  std::vector<Ref<CguiOpenWindowCtrl>> pressed;
  for (int frame = 0; frame < kMostFrames; ++frame) {
    std::erase_if(left, [](const Ref<CguiOpenWindowCtrl>& window) { return !window || window->IsIdle(); });
    if (left.empty()) co_return;
    // A window that is still opening, or that hears its button, is waited for.
    for (const Ref<CguiOpenWindowCtrl>& window : left) {
      if (!window->FinishedOpen()) continue;
      const Ref<ui::Button> close = CloseButtonOf(*window);
      if (close && !Contains(pressed, window)) {
        pressed.push_back(window);
        close->onClick();
      } else {
        window->ForceClose();
      }
    }
    co_await NextFrame();
  }
}
