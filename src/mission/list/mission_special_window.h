// GuiMissionSpecialWindow: the draw of the special daily mission's reward.
#pragma once

#include "data/item/item_data.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class GuiMissionSpecialWindow : public Tracked {
 public:
  // Makes its template above every screen, for as long as it lives.
  GuiMissionSpecialWindow();
  ~GuiMissionSpecialWindow();

  // Ends when the player has tapped the prize away and closed the message after it.
  Routine StartSpecialMissionResult(ItemData prize);

 private:
  struct WindowView : View<WindowView> {
    static constexpr ViewPlace kPlaces[] = {{"SceneMission/GUI/Prefab/GUI_Mission_Window", "AEImage_RandomItemGet"}};
    using View::View;

    Ref<CguiAECtrl> AEImage_Bg = Bind<CguiAECtrl>("AEImage_Bg");
    Ref<CguiAECtrl> AEImage = Bind<CguiAECtrl>("AEImage");
    Ref<IconItemCtrl> Icon_Item = Bind<IconItemCtrl>("Icon_Item/Icon_Item");
    Ref<CguiTextCtrl> Txt_ItemName = Bind<CguiTextCtrl>("Txt_ItemName");
    Ref<CguiButtonCtrl> TouchPanel = Bind<CguiButtonCtrl>("TouchPanel");
  };

  void OnClickTouchNext() { isLoop_ = false; }

  Ref<Node> baseObj_;
  WindowView view_;
  // The prize shows, and waits for a tap.
  bool isLoop_ = false;
};
