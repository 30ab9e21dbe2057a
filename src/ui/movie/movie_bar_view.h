// MovieBarView: the controls over a movie that plays full screen, which slide in at a touch: skip, play and stop, and
// the seek bar.
#pragma once

#include "core/animation/ex_animator.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_graphics.h"

struct MovieBarView : View<MovieBarView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneMenu/GUI/Prefab/GUI_Movie", ""}};
  using View::View;

  Ref<ExAnimator> animation = Bind<ExAnimator>("");
  Ref<CguiButtonCtrl> BtnSkip = Bind<CguiButtonCtrl>("All/Btn_Skip");
  Ref<CguiButtonCtrl> BtnPlay = Bind<CguiButtonCtrl>("All/Btn_Play");
  Ref<CguiButtonCtrl> BtnStop = Bind<CguiButtonCtrl>("All/Btn_Stop");
  Ref<CguiSlider> seek = Bind<CguiSlider>("All/SeekBar");
};
