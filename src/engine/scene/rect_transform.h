// RectTransform: the rectangle of a UI node, laid out against the rectangle of its parent.
#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "engine/base/record.h"

class Node;

// What is authored of a rectangle. Anchors and pivot are fractions, from the lower left corner.
struct RectLayout {
  bool operator==(const RectLayout&) const = default;

  Vec2 anchorMin{0.5F};
  Vec2 anchorMax{0.5F};
  Vec2 pivot{0.5F};
  // From the point between the anchors that corresponds to the pivot, to the pivot.
  Vec2 anchoredPosition;
  // The size, less the distance between the anchors.
  Vec2 sizeDelta{100};
  RECORD(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
};

// Every change takes effect at once, down the tree. The node's local x and y follow the layout, and the other way
// round.
class RectTransform {
 public:
  Node& GetNode() const { return node_; }

  const RectLayout& Layout() const { return layout_; }
  void SetLayout(const RectLayout& layout);

  Vec2 AnchorMin() const { return layout_.anchorMin; }
  Vec2 AnchorMax() const { return layout_.anchorMax; }
  Vec2 Pivot() const { return layout_.pivot; }
  Vec2 AnchoredPosition() const { return layout_.anchoredPosition; }
  Vec2 SizeDelta() const { return layout_.sizeDelta; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 sizeDelta);

  // From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
  Vec2 OffsetMin() const { return layout_.anchoredPosition - layout_.sizeDelta * layout_.pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + layout_.sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  // Covers the whole parent.
  void Stretch();

  Vec2 Size() const { return bounds_.Size(); }
  // Keeps the anchors and the pivot.
  void SetSize(Vec2 size) { SetSizeDelta(layout_.sizeDelta + size - Size()); }
  // In the node's own space, whose origin is the pivot.
  const Rect& Bounds() const { return bounds_; }
  // Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners() const;

 private:
  friend class Node;
  RectTransform(Node& node, const RectLayout& layout) : node_(node), layout_(layout) {}

  Rect ParentBounds() const;
  Vec2 AnchorPoint() const;
  // Derives the bounds and the node's position from the layout.
  void Refresh();
  // Derives the layout from the node's position.
  void FollowPosition();

  Node& node_;
  RectLayout layout_;
  Rect bounds_;
};
