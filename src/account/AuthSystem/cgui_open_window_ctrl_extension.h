// The publisher's way to show the basic window without dimming what lies behind it.
#pragma once

#include "ui/shell/canvas_manager.h"

namespace HX::Sovrin::Extension::CguiOpenWindowCtrlExtension {

// Hides the veil of `window` until the basic window, which is the one that is set up, has closed.
inline void SetUpNoBgMask(CguiOpenWindowCtrl& window, const std::string& titleText, const std::string& massageText,
                          const CguiOpenWindowCtrl::ButtonList& buttonList, bool isDispClose,
                          CguiOpenWindowCtrl::Callback callback, Callback<> finishedCloseCb) {
  const Ref<Node> veil = window.GetNode().At("Base/Veil");
  veil->SetActive(false);
  const auto onClosed = [veil, finishedCloseCb] {
    finishedCloseCb();
    if (veil) veil->SetActive(true);
  };
  CanvasManager::HdlOpenWindowBasic().Setup(titleText, massageText, buttonList, isDispClose, std::move(callback),
                                            Unowned(onClosed));
}

}  // namespace HX::Sovrin::Extension::CguiOpenWindowCtrlExtension
