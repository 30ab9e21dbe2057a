// EnemyAttributeInfo: one circle of a quest's enemy attributes, lit while the quest has enemies of that attribute. The
// battle selector's helper list and the party editor show six of them, in the order of `attributeMaskList`.
#pragma once

#include <array>
#include <vector>

#include "data/chara/chara_def.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "ui/effects/tweens.h"
#include "ui/widgets/cgui_image_ctrl.h"

// `root` has the circle's image and its scale tween, and a child "Icon" with the attribute's image and colours.
class EnemyAttributeInfo : public View<EnemyAttributeInfo> {
 public:
  // RED, GREEN, BLUE, PINK, LIME, AQUA: what circle i stands for.
  static const std::array<CharaDef::AttributeMask, 6> attributeMaskList;

  using View::View;

  // Lit: the circle shows and pulses, and the icon takes the colour "ACTIVE"; otherwise "NORMAL".
  void Setup(bool flag) const;

  // Binds the six circles found at these paths under `root`, in the order of `attributeMaskList`.
  // Lights each circle whose attribute the mask holds.
  static void ShowMask(const std::vector<EnemyAttributeInfo>& circles, CharaDef::AttributeMask mask);

  Ref<Node> baseObj = root;
  Ref<ui::Image> Attr_Circle = Bind<ui::Image>("");
  Ref<uGUITweenScale> Attr_CircleCtrl = Bind<uGUITweenScale>("");
  Ref<CguiColorCtrl> Attr_ColorCtrl = Bind<CguiColorCtrl>("Icon");
  Ref<ui::Image> Attr_Icon = Bind<ui::Image>("Icon");
  // Where the pulse starts from.
  Vec3 baseScl = root->LocalScale();
};
