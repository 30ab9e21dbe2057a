// The publisher's way to show the basic window without dimming what lies behind it.
#pragma once

#include <string>

#include "ui/windows/cgui_open_window_ctrl.h"

namespace HX::Sovrin::Extension::CguiOpenWindowCtrlExtension {

// Hides the veil of `window` until the basic window, which is the one that is set up, has closed.
void SetUpNoBgMask(CguiOpenWindowCtrl& window, const std::string& titleText, const std::string& massageText,
                   const CguiOpenWindowCtrl::ButtonList& buttonList, bool isDispClose,
                   CguiOpenWindowCtrl::Callback callback, Callback<> finishedCloseCb);

}  // namespace HX::Sovrin::Extension::CguiOpenWindowCtrlExtension
