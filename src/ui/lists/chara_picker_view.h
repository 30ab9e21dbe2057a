// CharaPickerView: a panel of the characters to choose from, as the picnic and the tree house show it beside their
// screens: the list, and the sort and filter buttons above it.
#pragma once

#include "engine/ui/view.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"

struct CharaPickerView : View<CharaPickerView> {
  using View::View;

  Ref<ORVFW::uGUI::ReuseScroll> ScrollView = Bind<ORVFW::uGUI::ReuseScroll>("ScrollView");
  Ref<CguiButtonCtrl> Btn_FilterOnOff = Bind<CguiButtonCtrl>("TopBtns/Btn_FilterOnOff");
  Ref<CguiButtonCtrl> Btn_Sort = Bind<CguiButtonCtrl>("TopBtns/Btn_Sort");
  Ref<CguiButtonCtrl> Btn_SortUpDown = Bind<CguiButtonCtrl>("TopBtns/Btn_SortUpDown");
};
