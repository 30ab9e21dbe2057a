#include "engine/scene/rect_transform.h"

#include "engine/scene/node.h"

void RectTransform::SetLayout(const RectLayout& layout) {
  layout_ = layout;
  Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  layout_.anchorMin = min;
  layout_.anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  layout_.pivot = pivot;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  layout_.anchoredPosition = position;
  Refresh();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  layout_.sizeDelta = sizeDelta;
  Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  layout_.sizeDelta = max - min;
  layout_.anchoredPosition = min + layout_.sizeDelta * layout_.pivot;
  Refresh();
}

void RectTransform::Stretch() {
  SetLayout({.anchorMin = Vec2(0), .anchorMax = Vec2(1), .pivot = layout_.pivot, .sizeDelta = Vec2(0)});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Vec2 min = bounds_.Min();
  const Vec2 max = bounds_.Max();
  return {node_.TransformPoint({min.x, min.y, 0}), node_.TransformPoint({min.x, max.y, 0}),
          node_.TransformPoint({max.x, max.y, 0}), node_.TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::ParentBounds() const {
  return node_.parent_ && node_.parent_->rect_ ? node_.parent_->rect_->bounds_ : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentBounds();
  return parent.Min() + parent.Size() * (layout_.anchorMin + (layout_.anchorMax - layout_.anchorMin) * layout_.pivot);
}

void RectTransform::Refresh() {
  const Vec3 position(AnchorPoint() + layout_.anchoredPosition, node_.position_.z);
  if (position != node_.position_) {
    node_.position_ = position;
    node_.MarkMoved();
  }

  const Vec2 size = ParentBounds().Size() * (layout_.anchorMax - layout_.anchorMin) + layout_.sizeDelta;
  const Rect bounds{-size.x * layout_.pivot.x, -size.y * layout_.pivot.y, size.x, size.y};
  if (bounds == bounds_) return;
  bounds_ = bounds;
  node_.Notify(&Component::OnRectChanged);
  if (node_.parent_) node_.parent_->Notify(&Component::OnChildResized);
  for (Node* child : node_.children_) {
    if (child->rect_) child->rect_->Refresh();
  }
}

void RectTransform::FollowPosition() { layout_.anchoredPosition = Vec2(node_.position_) - AnchorPoint(); }
