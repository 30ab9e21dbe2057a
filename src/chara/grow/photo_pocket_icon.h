// PhotoPocketIcon: one pocket's picture, shared by the growth screen's status panel and its photo pocket windows:
// open or closed, the miracle trait's mark, the pocket's level and, in the information window, whether it is chosen.
#pragma once

#include "data/chara/chara_dynamic_data.h"
#include "engine/base/callback.h"
#include "engine/scene/node.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace chara_grow {

struct PhotoPocketIcon : View<PhotoPocketIcon> {
  static constexpr int kClosed = 0;
  static constexpr int kOpen = 1;

  using View::View;

  // Open or closed, the mark on the miracle trait's pocket, and the level above 0.
  void Show(const CharaDynamicData::PPParam& pocket, bool miracleMark) const;
  void SetActiveCurrent(bool active) const;
  bool IsCurrent() const { return Current && Current->IsActive(); }
  // Only a picture that can be chosen takes touches.
  void AddTouchEventTrigger(Callback<void(Node&)> callback) const;
  // The pulse that marks the pocket a step raises.
  void SetRaised(bool raised) const;

  Ref<Node> baseObj = root;
  Ref<CguiReplaceSpriteCtrl> Replace_Icon_Photo = Bind<CguiReplaceSpriteCtrl>("");
  Ref<CguiReplaceSpriteCtrl> Mark_Kiseki = Bind<CguiReplaceSpriteCtrl>("Mark_Kiseki");
  // Only the information window's pictures can be chosen, and only the confirmation's "after" ones pulse.
  Ref<Node> Current = BindOptional("Current");
  Ref<CguiTextCtrl> Num_Lv = Bind<CguiTextCtrl>("Num_Lv");
  Ref<Node> Pulse = BindOptional("Pulse");
};

}  // namespace chara_grow
