// GuiMissionSpecialWindow: the draw of the special daily mission's reward.
#pragma once

#include "data/item/item_data.h"
#include "engine/scene/node.h"

class CguiAECtrl;
class CguiTextCtrl;
class IconItemCtrl;

class GuiMissionSpecialWindow : public Tracked {
 public:
  // Makes its template above every screen, for as long as it lives.
  GuiMissionSpecialWindow();
  ~GuiMissionSpecialWindow();

  // Ends when the player has tapped the prize away and closed the message after it.
  Routine StartSpecialMissionResult(ItemData prize);

 private:
  void OnClickTouchNext() { isLoop_ = false; }

  Ref<Node> baseObj_;
  Ref<CguiAECtrl> AEImageBackGround_;
  Ref<CguiAECtrl> AEImageItemGet_;
  Ref<IconItemCtrl> IconItem_;
  Ref<CguiTextCtrl> IconItemText_;
  // The prize shows, and waits for a tap.
  bool isLoop_ = false;
};
