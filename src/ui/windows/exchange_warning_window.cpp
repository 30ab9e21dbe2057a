#include "ui/windows/exchange_warning_window.h"

#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"

REGISTER_COMPONENT(ExchangeWarningWindow);

ExchangeWarningWindow& CanvasManager::HdlExchangeWarningWindow() {
  return Windows().Get(WindowId::ExchangeWarning, &ExchangeWarningWindow::Initialize);
}

void ExchangeWarningWindow::Initialize() {
  owCtrl = GetNode().Require<CguiOpenWindowCtrl>();
  CheckBoxButton = GetNode().At<CguiButtonCtrl>("Base/Window/Btn_ConfirmCheckBox");
}

void ExchangeWarningWindow::ShowCheck(bool checked) const {
  CheckBoxButton->GetNode().At("BaseImage/Img_Check").SetActive(checked);
}
