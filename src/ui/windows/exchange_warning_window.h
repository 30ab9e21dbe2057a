// ExchangeWarningWindow: the warning over a gem exchange that cannot be undone, with a check box by which the player
// asks not to be warned again. The canvas shell makes it on first use and keeps it.
#pragma once

#include "engine/scene/component.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class ExchangeWarningWindow : public Component {
 public:
  void Initialize();
  // The tick shows `checked`.
  void ShowCheck(bool checked) const;

  Ref<CguiOpenWindowCtrl> owCtrl;
  Ref<CguiButtonCtrl> CheckBoxButton;
};
