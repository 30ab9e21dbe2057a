// What a pointer does, and the interfaces through which a component hears of it.
#pragma once

#include "engine/scene/node.h"

namespace ui {

// Positions are screen pixels from the lower left corner.
struct PointerEvent {
  // Where the pointer is in a node's space.
  Vec2 PositionIn(const Node& node) const;

  int pointerId = 0;
  Vec2 position;
  // Since the last frame.
  Vec2 delta;
  Vec2 pressPosition;
  // In notches of the wheel; positive away from the player.
  float scroll = 0;
  // The node of the topmost graphic under the pointer, now and when it went down.
  Ref<Node> hit;
  Ref<Node> pressHit;
  bool dragging = false;
};

// An event goes to the nearest node, from the hit upward, that has a running component with the handler. A tap gives
// down, up and click. A drag that another node takes gives the pressed node its up at once, and no click.

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the node that took the press, wherever the pointer is by then.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Goes to every node from the hit upward that a held pointer comes over or leaves.
class PointerHoverHandler {
 public:
  virtual ~PointerHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // The pointer went down, and may start to drag.
  virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  // False to follow the pointer from its first pixel.
  virtual bool UsesDragThreshold() const { return true; }
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace ui
