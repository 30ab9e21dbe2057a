// ScrollView: moves a content behind a viewport by drags, flicks, the wheel and scroll bars.
#pragma once

#include "engine/ui/scrollbar.h"

namespace ui {

// It does not clip: put a Mask on the viewport. A subclass that overrides a hook calls this class's too.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
 public:
  // What the content does at its ends.
  MEMBER_ENUM(Movement, kElastic, kClamped, kUnrestricted);

  // The ends of the content by name, since the position counts from the lower end up: a list that opens on its first
  // rows shows its kTop, one that opens on its last its kBottom.
  MEMBER_ENUM(End, kTop, kBottom, kLeft, kRight);

  // From 0, with the content's left or lower end in view, to 1. Setting it stops the movement along that axis.
  float NormalizedPosition(Axis axis) const;
  void SetNormalizedPosition(Axis axis, float position);
  // Brings that end of the content into view, as SetNormalizedPosition does: the way to show a list from its start.
  void ScrollTo(End end);
  void StopMovement() { velocity = Vec2(0); }
  Node& Viewport() const { return viewport ? *viewport : GetNode(); }

  void OnCreate() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

  // Told the normalised position in a frame in which the content moved or a size changed.
  Event<Vec2> onChange;
  // Of the content, in units a second.
  Vec2 velocity;

  Ref<Node> content;
  // This node, when there is none.
  Ref<Node> viewport;
  Ref<Scrollbar> horizontalBar;
  Ref<Scrollbar> verticalBar;
  bool horizontal = false;
  bool vertical = true;
  // Hides a bar while the whole content is in view.
  bool autoHideBars = true;
  Movement movement = Movement::kElastic;
  // Roughly the seconds that the content takes to spring back.
  float elasticity = 0.1F;
  bool inertia = true;
  // The share of its speed that a flick keeps after a second.
  float deceleration = 0.135F;
  // Units for one notch of the wheel. A horizontal list moves on with the wheel turned down when this is negative.
  float sensitivity = 42;

  FIELDS(content, viewport, horizontalBar, verticalBar, horizontal, vertical, autoHideBars, movement, elasticity,
         inertia, deceleration, sensitivity);

 private:
  // The viewport and the content in the space of the content's parent. A content is never smaller than the view.
  struct Extents {
    bool operator==(const Extents&) const = default;
    Vec2 Hidden() const { return content.Size() - view.Size(); }

    Rect view;
    Rect content;
  };

  Extents Measure() const;
  // The way back inside the ends, for the content once it is moved by `shift`.
  Vec2 Overshoot(Vec2 shift) const;
  Vec2 Position() const { return content->GetRect().AnchoredPosition(); }
  void MoveTo(Vec2 position);
  void Coast(float seconds);
  void SyncBar(Axis axis);

  std::array<Ref<Scrollbar>, 2> heardBars_;
  Extents lastExtents_;
  Vec2 lastPosition_;
  Vec2 dragStartPointer_;
  Vec2 dragStartPosition_;
  int dragPointerId_ = 0;
  bool dragging_ = false;
};

}  // namespace ui
