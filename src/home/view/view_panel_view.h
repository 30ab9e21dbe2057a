// ViewPanelView: the nodes of the view mode's panel, bound once.
#pragma once

#include "core/animation/ex_animator.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

struct ViewPanelView : View<ViewPanelView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_CharaCamera", ""}};
  using View::View;

  Ref<ExAnimator> controls = Bind<ExAnimator>("Horizontal");
  Ref<CguiButtonCtrl> back = Bind<CguiButtonCtrl>("Horizontal/Btn_Back");
  Ref<CguiButtonCtrl> screen = Bind<CguiButtonCtrl>("Horizontal/Btn_Screen");
  Ref<CguiButtonCtrl> hide = Bind<CguiButtonCtrl>("Horizontal/Btn_On");
  Ref<CguiButtonCtrl> position = Bind<CguiButtonCtrl>("Horizontal/Btn_Position");
  Ref<CguiButtonCtrl> list = Bind<CguiButtonCtrl>("Horizontal/Btn_List");
  // The character's name, for a few seconds after the panel shows.
  Ref<Node> serif = Bind("Serif");
  Ref<CguiTextCtrl> name = Bind<CguiTextCtrl>("Serif/Name/Txt_Name");
  // The white veil over a turn of the screen.
  Ref<ui::Image> fade = Bind<ui::Image>("Fade");
};
