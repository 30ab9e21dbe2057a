// OwnedCountsView: the count of an item that the player owns, in the modal windows that tell of items and stones.
#pragma once

#include "engine/ui/view.h"
#include "ui/widgets/cgui_text_ctrl.h"

struct OwnedCountsView : View<OwnedCountsView> {
  using View::View;

  Ref<CguiTextCtrl> Num_OwnAll = Bind<CguiTextCtrl>("Num_OwnAll");
};
