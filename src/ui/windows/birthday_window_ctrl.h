// BirthdayWindowCtrl: the window in which the age check asks for the year and month of birth.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "engine/ui/view.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace BirthdayWindowCtrl {

struct GUI : View<GUI> {
  static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/GUI_Cmn_Window_Age", ""}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiOpenWindowCtrl> openWindow = Bind<CguiOpenWindowCtrl>("");
  Ref<ui::InputField> inputFiledYear = Bind<ui::InputField>("Base/Window/Input_Base/InputField_L");
  Ref<ui::InputField> inputFiledMonth = Bind<ui::InputField>("Base/Window/Input_Base/InputField_R");
};

}  // namespace BirthdayWindowCtrl
