// ScrollAxis: the direction of a list, so that rows and columns are served by the same code.
#pragma once

#include "engine/ui/scroll_view.h"

namespace ORVFW::uGUI {

NAMED_ENUM(Direction, Vertical, Horizontal);

// Empty room before the first item and after the last.
struct Padding {
  float total() const { return start + end; }

  float start = 0;
  float end = 0;
  RECORD(start, end);
};

// Distances count from the content's leading edge, which is its top or its left side.
class ScrollAxis {
 public:
  ScrollAxis(Direction direction) : axis_(direction == Direction::Vertical ? ui::kVertical : ui::kHorizontal) {}
  static ScrollAxis Of(const ui::ScrollView& view) {
    return view.vertical ? Direction::Vertical : Direction::Horizontal;
  }

  ui::Axis Along() const { return axis_; }
  bool IsVertical() const { return axis_ == ui::kVertical; }
  // The way to the later items, in a node's space.
  Vec2 Forward() const { return IsVertical() ? Vec2(0, -1) : Vec2(1, 0); }
  // The middle of the leading edge, as an anchor or pivot.
  Vec2 Lead() const { return Vec2(0.5F) - Forward() / 2.0F; }
  float LengthOf(const Node& node) const { return node.GetRect().Size()[axis_]; }

  // Lets the view scroll this way only, by `pitch` for a notch of the wheel.
  void Configure(ui::ScrollView& view, float pitch, bool loop) const;
  float Sensitivity(float pitch) const { return IsVertical() ? pitch : -pitch; }

  // How far the content has been scrolled.
  float Scrolled(const Node& content) const { return -glm::dot(content.GetRect().AnchoredPosition(), Forward()); }
  void SetScrolled(Node& content, float distance) const;
  // Pins the content's leading edge to that of its parent, and gives it a length.
  void SizeContent(Node& content, float length) const;

  // Hangs an item from the leading edge by the point that lies `share` along it. An item that stretches across the
  // list keeps doing so; one that stretched along it gets the length `pitch`.
  void Hang(Node& item, float pitch, float share = 0) const;
  void Place(Node& item, float distance) const;

 private:
  ui::Axis axis_;
};

}  // namespace ORVFW::uGUI
