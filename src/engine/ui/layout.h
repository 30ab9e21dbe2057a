// Automatic layout: when it runs, what a node asks for, and the components that change either.
#pragma once

#include "engine/ui/element.h"

namespace ui {

// The room that a node asks for along one axis.
struct Demand {
  float min = 0;
  float preferred = 0;
  // Its weight when spare room is shared out.
  float flexible = 0;
};

// From the node's graphic and layout group, and its LayoutElement over both.
Demand DemandOf(const Node& node, Axis axis);

// Has the layouts that this node takes part in redone after the frame's late updates.
void MarkLayoutDirty(Node& node);
// Redoes the marked layouts now, for code that needs their sizes at once.
void UpdateLayouts();

// Overrides what its node asks for; a negative number leaves that value alone.
class LayoutElement : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::kLayoutElement;

  LayoutElement() : Element(kKind) {}

  Vec2 Min() const { return min_; }
  Vec2 Preferred() const { return preferred_; }
  Vec2 Flexible() const { return flexible_; }
  // The parent's layout group leaves the node where it is.
  bool IsIgnored() const { return ignore_; }
  void SetMin(Axis axis, float size) { Change(min_[axis], size); }
  void SetPreferred(Axis axis, float size) { Change(preferred_[axis], size); }
  void SetFlexible(Axis axis, float weight) { Change(flexible_[axis], weight); }
  void SetIgnored(bool ignore) { Change(ignore_, ignore); }

  void OnEnable() override { MarkLayoutDirty(GetNode()); }
  void OnDisable() override { MarkLayoutDirty(GetNode()); }
  void OnFieldsChanged() override { MarkLayoutDirty(GetNode()); }

  FIELDS(min_, preferred_, flexible_, ignore_);

 private:
  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) MarkLayoutDirty(GetNode());
  }

  Vec2 min_{-1};
  Vec2 preferred_{-1};
  Vec2 flexible_{-1};
  bool ignore_ = false;
};

// Gives its node the size that the node prefers.
class SizeFitter : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::kSizeFitter;

  SizeFitter() : Element(kKind) {}

  bool Fits(Axis axis) const { return axis == kHorizontal ? width : height; }
  void Fit(Axis axis);

  void OnEnable() override { MarkLayoutDirty(GetNode()); }
  void OnRectChanged() override { MarkLayoutDirty(GetNode()); }
  void OnFieldsChanged() override { MarkLayoutDirty(GetNode()); }

  bool width = false;
  bool height = false;

  FIELDS(width, height);
};

}  // namespace ui
