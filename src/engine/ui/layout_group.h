// The layout groups, which place their node's active children in a row, a column or a grid.
#pragma once

#include "engine/ui/layout.h"

namespace ui {

// Code that changes a field of a running group calls MarkDirty.
class LayoutGroup : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::kLayoutGroup;

  LayoutGroup() : Element(kKind) {}

  virtual Demand Measure(Axis axis) const = 0;
  virtual void Arrange(Axis axis) = 0;
  void MarkDirty() { MarkLayoutDirty(GetNode()); }

  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
  void OnRectChanged() override { MarkDirty(); }
  void OnChildrenChanged() override { MarkDirty(); }
  void OnChildResized() override { MarkDirty(); }
  void OnAncestryChanged() override { MarkDirty(); }
  void OnFieldsChanged() override { MarkDirty(); }

  Insets padding;
  Align align = Align::kTopLeft;
  // Whether an inactive child keeps its place, empty, so that a row of cells keeps its columns however many show.
  bool keepPlaces = false;

  FIELDS(padding, align, keepPlaces);

 protected:
  std::vector<Node*> Members() const;
  float Padding(Axis axis) const { return padding[axis] + padding[axis + 2]; }
  // Where something of this size starts when it is aligned inside the padding, from the left or the top.
  float AlignedStart(Axis axis, float size) const;
  // Anchors the child to the upper left corner; `start` counts from there.
  static void Place(Node& child, Axis axis, float start, float size);
};

class LineLayout : public LayoutGroup {
 public:
  Demand Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

  float spacing = 0;
  // Whether the children get the size they ask for, as far as there is room, instead of keeping their own.
  bool controlWidth = false;
  bool controlHeight = false;
  // Whether all children share the spare room.
  bool expandWidth = false;
  bool expandHeight = false;
  bool reverse = false;

  DERIVED_FIELDS(LayoutGroup, spacing, controlWidth, controlHeight, expandWidth, expandHeight, reverse);

 protected:
  explicit LineLayout(Axis along) : along_(along) {}

 private:
  bool Controls(Axis axis) const { return axis == kHorizontal ? controlWidth : controlHeight; }
  Demand ChildDemand(const Node& child, Axis axis) const;
  Demand Total(const std::vector<Demand>& demands, Axis axis) const;

  Axis along_;
};

class HorizontalLayout : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(kHorizontal) {}
};

class VerticalLayout : public LineLayout {
 public:
  VerticalLayout() : LineLayout(kVertical) {}
};

// Fills row after row, or column after column when `rows` is set.
class GridLayout : public LayoutGroup {
 public:
  Demand Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

  Vec2 cell{100};
  Vec2 spacing;
  // With neither, a row takes as many cells as fit.
  int columns = 0;
  int rows = 0;

  DERIVED_FIELDS(LayoutGroup, cell, spacing, columns, rows);

 private:
  // The columns and rows that so many cells take.
  Vec2Int Shape(int count) const;
  float Length(Axis axis, int cells) const;
};

}  // namespace ui
