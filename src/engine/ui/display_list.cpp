/*
 * Flattens a canvas's node tree, parents before children, into lists of graphics, masks and press
 * transforms. What a node imposes travels down in a Context passed by value, so siblings don't see
 * each other's changes. Contexts name masks and presses by index, which stays good while the
 * vectors grow. A node's components are read twice: first for what they impose, then for the
 * graphics it applies to.
 */
#include "engine/ui/display_list.h"

#include "engine/base/collections.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace ui {
namespace {

void Apply(const CanvasGroup& group, DisplayList::Context& context) {
  context.alpha *= Clamp01(group.alpha);
  context.catchesPointers &= group.blocksRaycasts;
}

// Shrinks world positions about the rectangle's centre c, as p becomes c * (1 - scale) + p *
// scale: sink 0.1 at depth 0.5 gives scale 0.95.
Mat4 Sunk(const Control& control, float depth) {
  const Vec3 centre = control.GetNode().TransformPoint({control.GetRect().Bounds().Center(), 0});
  const float scale = 1 - control.sink * depth;
  return ComposeMatrix(centre * (1 - scale), Quat(), Vec3(scale));
}

}  // namespace

void DisplayList::Collect(const Canvas& sheet) {
  items.clear();
  masks.clear();
  presses.clear();
  Context context;
  for (const Node* above = sheet.GetNode().RawParent(); above; above = above->RawParent()) {
    if (const auto* group = FindRunning<CanvasGroup>(*above)) Apply(*group, context);
    if (const auto* canvas = above->Peek<Canvas>(); canvas && !canvas->IsEnabled()) return;
  }
  Visit(sheet.GetNode(), context, sheet);
}

void DisplayList::Visit(const Node& node, Context context, const Canvas& sheet) {
  Mask* mask = nullptr;
  for (const auto& component : node.RawComponents()) {
    if (component->Role() == ToInt(Canvas::kKind) && component.get() != &sheet) {
      // Returning here leaves out the node's graphics and its whole subtree.
      if (!component->IsRunning() || static_cast<Canvas&>(*component).overrideOrder) return;
    } else if (const auto* group = AsRunning<CanvasGroup>(*component)) {
      Apply(*group, context);
    } else if (auto* found = AsRunning<Mask>(*component)) {
      mask = found;
    } else if (const auto* control = AsRunning<Control>(*component); control && control->PressDepth() > 0) {
      const Mat4 sunk = Sunk(*control, control->PressDepth());
      // The inner sinking applies first and then the outer, so nested pressed controls shrink
      // together.
      presses.push_back(context.press == kNone ? sunk : presses[context.press] * sunk);
      context.press = Count(presses) - 1;
      context.brightness *= 1 - control->dim * control->PressDepth();
    }
  }

  for (const auto& component : node.RawComponents()) {
    Graphic* graphic = AsRunning<Graphic>(*component);
    if (!graphic) continue;
    Context& own = items.emplace_back(graphic, context).context;
    if (!graphic->maskable) own.mask = kNone;
    if (mask && !mask->showGraphic) own.alpha = 0;
  }
  if (mask) {
    // The entry keeps the previous context.mask as its link outward. The node's own graphics were
    // added before this, so their own mask doesn't clip them.
    masks.emplace_back(mask, context);
    context.mask = Count(masks) - 1;
  }
  for (const Node* child : node.RawChildren()) {
    if (child->IsActive()) Visit(*child, context, sheet);
  }
}

}  // namespace ui
