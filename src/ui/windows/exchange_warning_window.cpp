/*
 * Makes the exchange warning window on request, binds its widgets, and switches the tick of its
 * check box; Initialize must run before ShowCheck, which reads gui_.
 */
#include "ui/windows/exchange_warning_window.h"

#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"

REGISTER_COMPONENT(ExchangeWarningWindow);

ExchangeWarningWindow& CanvasManager::HdlExchangeWarningWindow() {
  return Windows().Get(WindowId::ExchangeWarning, &ExchangeWarningWindow::Initialize);
}

void ExchangeWarningWindow::Initialize() {
  const GUI& gui = gui_.emplace(GetNode());
  owCtrl = gui.owCtrl;
  CheckBoxButton = gui.checkBox;
}

void ExchangeWarningWindow::ShowCheck(bool checked) const { gui_->tick->SetActive(checked); }
