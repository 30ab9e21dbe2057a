// Track: what a slider and a scroll bar share, a control along which a pointer moves a handle.
#pragma once

#include "engine/ui/control.h"

namespace ui {

class Track : public Control, public DragHandler {
 public:
  // The way in which the value grows.
  MEMBER_ENUM(Direction, kRight, kLeft, kUp, kDown);

  bool UsesDragThreshold() const override { return false; }
  void OnEnable() override { ShowValue(); }
  void OnFieldsChanged() override { ShowValue(); }

  Event<float> onChange;
  // Its anchors move across its parent.
  Ref<Node> handle;
  Direction direction = Direction::kRight;

  DERIVED_FIELDS(Control, handle, direction);

 protected:
  virtual void ShowValue() = 0;

  Axis GetAxis() const {
    return direction == Direction::kUp || direction == Direction::kDown ? kVertical : kHorizontal;
  }
  // How far along the parent of `part` (or this node, without one) the pointer is: 0 at its start, 1 at its end.
  float ShareAt(const PointerEvent& event, const Ref<Node>& part) const;
  // Anchors `part` to a stretch of its parent.
  void Span(const Ref<Node>& part, float from, float to) const;
  bool IsOnHandle(const PointerEvent& event) const {
    return handle && handle->GetRect().Bounds().Contains(event.PositionIn(*handle));
  }

 private:
  bool IsReversed() const { return direction == Direction::kLeft || direction == Direction::kDown; }
};

}  // namespace ui
