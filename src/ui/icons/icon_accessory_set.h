// IconAccessorySet: one cell of an accessory list: the shared accessory icon, the selection frame and the number
// badge, bound on a cell made from the shell's Icon_AccessorySet.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/view.h"
#include "ui/widgets/cgui_text_ctrl.h"

class IconAccessoryCtrl;

struct IconAccessorySet {
  struct View : ::View<View> {
    using ::View<View>::View;

    Ref<Node> iconBase = Bind("Icon_Accessory");
    Ref<Node> currentFrame = Bind("Current");
    Ref<Node> currentInner = Bind("Current/Current");
    Ref<Node> count = Bind("Count");
    Ref<CguiTextCtrl> textCount = Bind<CguiTextCtrl>("Count/Num_Count");
  };

  // Instantiates the shared icon under the cell's "Icon_Accessory"; the frame and the badge start hidden.
  explicit IconAccessorySet(Node& cell);

  // An absent text keeps the badge's.
  void DispCount(bool flag, const std::optional<std::string>& str = {}) const;
  void SetScale(Vec3 scaleCurrent, Vec3 scaleCount) const;
  void DispCurrent(bool flag) const { currentFrame->SetActive(flag); }

  Ref<Node> baseObj;
  Ref<Node> iconBase;
  Ref<IconAccessoryCtrl> iconAccessoryCtrl;
  Ref<Node> currentFrame;
  Ref<Node> currentInner;
  Ref<Node> count;
  Ref<CguiTextCtrl> textCount;
};
