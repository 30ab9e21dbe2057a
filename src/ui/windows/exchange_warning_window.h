// ExchangeWarningWindow: the warning over a gem exchange that cannot be undone, with a check box by which the player
// asks not to be warned again. The canvas shell makes it on first use and keeps it.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class ExchangeWarningWindow : public Component {
 public:
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Window_Exchange", ""}};
    using View::View;

    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiButtonCtrl> checkBox = Bind<CguiButtonCtrl>("Base/Window/Btn_ConfirmCheckBox");
    Ref<Node> tick = Bind("Base/Window/Btn_ConfirmCheckBox/BaseImage/Img_Check");
  };

  void Initialize();
  // The tick shows `checked`.
  void ShowCheck(bool checked) const;

  Ref<CguiOpenWindowCtrl> owCtrl;
  Ref<CguiButtonCtrl> CheckBoxButton;

 private:
  std::optional<GUI> gui_;
};
