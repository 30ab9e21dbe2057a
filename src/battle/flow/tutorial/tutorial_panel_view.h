// TutorialPanelView: the overlay of the lesson panels, which the battle's guide and the battle selector's lesson of the
// helpers show: a picture over a touch area, a touch prompt and a skip button.
#pragma once

#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"

namespace battle {

struct TutorialPanelView : View<TutorialPanelView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Tutorial_alpha", ""}};
  using View::View;

  Ref<Node> image = Bind("Image");
  Ref<CguiRawImageCtrl> picture = Bind<CguiRawImageCtrl>("Image/Picture");
  Ref<Node> touchArea = Bind("Image/TouchCollision");
  Ref<Node> touchPrompt = Bind("Txt_Touch");
  Ref<CguiButtonCtrl> skip = Bind<CguiButtonCtrl>("Btn_Skip");
};

}  // namespace battle
