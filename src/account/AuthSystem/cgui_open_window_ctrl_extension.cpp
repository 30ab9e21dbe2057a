#include "account/AuthSystem/cgui_open_window_ctrl_extension.h"

#include "engine/ui/view.h"
#include "ui/shell/canvas_manager.h"

namespace HX::Sovrin::Extension::CguiOpenWindowCtrlExtension {
namespace {

// The veil of a window of the kit, which dims what lies behind it.
struct WindowVeilView : View<WindowVeilView> {
  static constexpr ViewPlace kPlaces[] = {{"prefab/CmnOpenWindow", ""}};
  using View::View;

  Ref<Node> veil = Bind("Base/Veil");
};

}  // namespace

void SetUpNoBgMask(CguiOpenWindowCtrl& window, const std::string& titleText, const std::string& massageText,
                   const CguiOpenWindowCtrl::ButtonList& buttonList, bool isDispClose,
                   CguiOpenWindowCtrl::Callback callback, Callback<> finishedCloseCb) {
  const Ref<Node> veil = WindowVeilView(window.GetNode()).veil;
  veil->SetActive(false);
  const auto onClosed = [veil, finishedCloseCb] {
    finishedCloseCb();
    if (veil) veil->SetActive(true);
  };
  CanvasManager::HdlOpenWindowBasic().Setup(titleText, massageText, buttonList, isDispClose, std::move(callback),
                                            Unowned(onClosed));
}

}  // namespace HX::Sovrin::Extension::CguiOpenWindowCtrlExtension
