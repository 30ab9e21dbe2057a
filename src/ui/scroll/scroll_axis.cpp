/*
 * Turns distances along a list into rect layouts for either direction. SizeContent pins and sizes
 * the content, Hang prepares an item's anchors, and Place sets its distance; Hang must come before
 * Place because it resets the position along the list.
 */
#include "ui/scroll/scroll_axis.h"

namespace ORVFW::uGUI {

void ScrollAxis::Configure(ui::ScrollView& view, float pitch, bool loop) const {
  view.vertical = IsVertical();
  view.horizontal = !IsVertical();
  view.sensitivity = Sensitivity(pitch);
  view.movement = loop ? ui::ScrollView::Movement::kUnrestricted : ui::ScrollView::Movement::kElastic;
}

// Content moves against Forward: scrolling a vertical list by 120 puts it at y = +120.
void ScrollAxis::SetScrolled(Node& content, float distance) const { Place(content, -distance); }

void ScrollAxis::SizeContent(Node& content, float length) const {
  RectLayout layout = content.GetRect().Layout();
  // With both anchors at one point, sizeDelta is the length itself.
  layout.anchorMin[axis_] = layout.anchorMax[axis_] = layout.pivot[axis_] = Lead()[axis_];
  layout.sizeDelta[axis_] = length;
  content.GetRect().SetLayout(layout);
}

void ScrollAxis::Hang(Node& item, float pitch, float share) const {
  const RectLayout authored = item.AddRect().Layout();
  const glm::bvec2 stretches = glm::notEqual(authored.anchorMin, authored.anchorMax);
  RectLayout layout{Lead(), Lead(), Lead() + Forward() * share, Vec2(0), authored.sizeDelta};
  if (const int across = 1 - axis_; stretches[across]) {
    layout.anchorMin[across] = authored.anchorMin[across];
    layout.anchorMax[across] = authored.anchorMax[across];
    layout.pivot[across] = authored.pivot[across];
    layout.anchoredPosition[across] = authored.anchoredPosition[across];
  }
  // A stretched item's sizeDelta is relative to its parent, so -10 with a pitch of 100 becomes 90.
  // Afterwards the anchors coincide, and hanging it again adds nothing.
  if (stretches[axis_]) layout.sizeDelta[axis_] += pitch;
  item.GetRect().SetLayout(layout);
}

void ScrollAxis::Place(Node& item, float distance) const {
  Vec2 position = item.GetRect().AnchoredPosition();
  position[axis_] = Forward()[axis_] * distance;
  item.GetRect().SetAnchoredPosition(position);
}

}  // namespace ORVFW::uGUI
