/*
 * Turns a pointer's position into a share of the track, and shares into anchors, both flipped for
 * kLeft and kDown.
 */
#include "engine/ui/track.h"

namespace ui {

float Track::ShareAt(const PointerEvent& event, const Ref<Node>& part) const {
  const Node& area = part ? *part->Parent() : GetNode();
  const Rect& bounds = area.GetRect().Bounds();
  const Axis axis = GetAxis();
  if (bounds.Size()[axis] <= 0) return 0;
  // Not clamped: a pointer past either end gives less than 0 or more than 1.
  const float share = (event.PositionIn(area) - bounds.Min())[axis] / bounds.Size()[axis];
  return IsReversed() ? 1 - share : share;
}

void Track::Span(const Ref<Node>& part, float from, float to) const {
  if (!part) return;
  RectTransform& rect = part->GetRect();
  Vec2 min = rect.AnchorMin();
  Vec2 max = rect.AnchorMax();
  // Reversed, the ends swap too: 0 to 0.3 becomes 0.7 to 1, so min stays below max.
  min[GetAxis()] = IsReversed() ? 1 - to : from;
  max[GetAxis()] = IsReversed() ? 1 - from : to;
  rect.SetAnchors(min, max);
}

}  // namespace ui
