// BirthdayWindowCtrl: the window in which the age check asks for the year and month of birth.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace BirthdayWindowCtrl {

struct GUI {
  explicit GUI(Node& root) : baseObj(root) {}

  Ref<Node> baseObj;
  Ref<CguiOpenWindowCtrl> openWindow = baseObj->Require<CguiOpenWindowCtrl>();
  Ref<ui::InputField> inputFiledYear = baseObj->At<ui::InputField>("Base/Window/Input_Base/InputField_L");
  Ref<ui::InputField> inputFiledMonth = baseObj->At<ui::InputField>("Base/Window/Input_Base/InputField_R");
};

}  // namespace BirthdayWindowCtrl
