/*
 * Looks up the canvas when created and enlarges the node once at start.
 */
#include "ui/shell/screen_adjuster.h"

#include "engine/scene/node.h"

namespace ORVFW::uGUI {

REGISTER_COMPONENT(ScreenAdjuster);

void ScreenAdjuster::OnCreate() {
  if (!canvas) canvas = GetNode().GetInParents<ui::Canvas>();
  if (!canvas) Destroy();
}

void ScreenAdjuster::OnStart() {
  if (!canvas) return;
  const Vec2 size = canvas->GetNode().GetRect().Size();
  // The larger ratio wins: 1280 by 1136 gives 2 and 1, so 2, and the height overflows.
  const float factor = std::max(size.x / baseWidth, size.y / baseHeight);
  GetNode().SetLocalScale(GetNode().LocalScale() * Vec3(factor, factor, 1));
}

}  // namespace ORVFW::uGUI
