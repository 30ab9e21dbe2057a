// EnemyAttributeInfo: one circle of a quest's enemy attributes, lit while the quest has enemies of that attribute. The
// battle selector's helper list and the party editor show six of them, in the order of `attributeMaskList`.
#pragma once

#include <array>
#include <vector>

#include "data/chara/chara_def.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

class CguiColorCtrl;
class uGUITweenScale;
namespace ui {
class Image;
}

class EnemyAttributeInfo {
 public:
  // RED, GREEN, BLUE, PINK, LIME, AQUA: what circle i stands for.
  static const std::array<CharaDef::AttributeMask, 6> attributeMaskList;

  // `node` has the circle's image and its scale tween, and a child "Icon" with the attribute's image and colours.
  explicit EnemyAttributeInfo(Node& node);

  // Lit: the circle shows and pulses, and the icon takes the colour "ACTIVE"; otherwise "NORMAL".
  void Setup(bool flag) const;

  // Binds the six circles found at these paths under `root`, in the order of `attributeMaskList`.
  static std::vector<EnemyAttributeInfo> BindList(Node& root, const std::array<const char*, 6>& paths);
  // Lights each circle whose attribute the mask holds.
  static void ShowMask(const std::vector<EnemyAttributeInfo>& circles, CharaDef::AttributeMask mask);

  Ref<Node> baseObj;
  Ref<ui::Image> Attr_Circle;
  Ref<uGUITweenScale> Attr_CircleCtrl;
  Ref<CguiColorCtrl> Attr_ColorCtrl;
  Ref<ui::Image> Attr_Icon;
  Vec3 baseScl{1};
};
