/*
 * Runs once a frame in the input phase and carries each touch through hover, press, drag and
 * release. Press fixes which nodes will get the click, the drag and the up; the later steps use
 * those nodes even when the pointer has moved elsewhere. State between frames lives in pointers_,
 * keyed by touch id, from the touch's beginning to its end.
 */
#include "engine/ui/event_system.h"

#include "engine/base/collections.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/mask.h"

namespace ui {

// These have no source file of their own.
REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Mask);

Vec2 PointerEvent::PositionIn(const Node& node) const { return ScreenToLocal(node, position).value_or(Vec2(0)); }

EventSystem& EventSystem::Current() { return World::System<EventSystem>(); }

EventSystem::EventSystem() {
  // The input must listen first, so that this sees the touches of the same frame.
  platform::Input::Current();
  World::Current().On(FramePhase::kInput).Add(this, &EventSystem::Deliver);
}

void EventSystem::Deliver() {
  const platform::Input& input = platform::Input::Current();
  if (!enabled) {
    // The map is emptied before a handler runs. Presses get their up, drag end and hover exits but
    // no click, and Follow ignores the rest of those touches because their ids are gone.
    for (auto& [id, pointer] : std::exchange(pointers_, {})) Release(pointer, false);
    return;
  }
  // The loop runs over a copy, so handlers can't disturb it by changing the input's list.
  for (const platform::Touch& touch : std::vector(input.Touches())) Follow(touch);
  if (input.Wheel() != 0) {
    const Vec2 position = input.PointerPosition();
    const PointerEvent event{.position = position, .scroll = input.Wheel(), .hit = TopHitAt(position)};
    Send(FindHandler<ScrollHandler>(event.hit), &ScrollHandler::OnScroll, event);
  }
}

void EventSystem::Follow(const platform::Touch& touch) {
  const bool began = touch.phase == platform::TouchPhase::Began;
  if (began) pointers_[touch.id] = {.event = {.pointerId = touch.id, .position = touch.position}};
  const auto found = pointers_.find(touch.id);
  if (found == pointers_.end()) return;

  Pointer& pointer = found->second;
  // This needs the old position, so it precedes the update: from (100, 100) to (104, 97) the delta
  // is (4, -3).
  pointer.event.delta = touch.position - pointer.event.position;
  pointer.event.position = touch.position;
  pointer.event.hit = TopHitAt(touch.position);
  Hover(pointer, pointer.event.hit);
  if (began) Press(pointer);
  if (pointer.event.delta != Vec2(0)) Drag(pointer);
  if (touch.IsOver()) {
    Release(pointer, touch.phase == platform::TouchPhase::Ended);
    pointers_.erase(found);
  }
}

void EventSystem::Press(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  event.pressPosition = event.position;
  event.pressHit = event.hit;
  pointer.clicked = FindHandler<PointerClickHandler>(event.hit);
  pointer.dragged = FindHandler<DragHandler>(event.hit);
  pointer.pressed = FindHandler<PointerDownHandler>(event.hit);
  // Without a down handler the click's node stands in as the pressed one, so it can still get the
  // up and takes part in Drag's comparison.
  if (!Send(pointer.pressed, &PointerDownHandler::OnPointerDown, event)) pointer.pressed = pointer.clicked;
  Send(pointer.dragged, &DragHandler::OnPotentialDrag, event);
}

void EventSystem::Drag(Pointer& pointer) const {
  PointerEvent& event = pointer.event;
  if (!event.dragging) {
    const DragHandler* handler = pointer.dragged ? pointer.dragged->Peek<DragHandler>() : nullptr;
    if (!handler) return;
    const float distance = glm::distance(event.position, event.pressPosition);
    // The distance is straight from the press, not the path travelled: with a threshold of 10, a
    // move of (6, 7) is 9.2 and waits, while (8, 8) is 11.3 and drags.
    if (handler->UsesDragThreshold() && distance < static_cast<float>(dragThreshold)) return;
    event.dragging = true;
    Send(pointer.dragged, &DragHandler::OnBeginDrag, event);
    if (pointer.pressed != pointer.dragged) {
      // A drag that belongs to another node, such as one around a button, ends the press and its
      // click; the null keeps Release from sending a second up. If one node has both, the click
      // stays possible.
      pointer.clicked = nullptr;
      Send(std::exchange(pointer.pressed, nullptr), &PointerUpHandler::OnPointerUp, event);
    }
  }
  Send(pointer.dragged, &DragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer, bool mayClick) {
  const PointerEvent& event = pointer.event;
  Send(pointer.pressed, &PointerUpHandler::OnPointerUp, event);
  // The release must lead up to the same click handler as the press, though it may land on a
  // different child of it.
  if (mayClick && pointer.clicked == FindHandler<PointerClickHandler>(event.hit)) {
    Send(pointer.clicked, &PointerClickHandler::OnPointerClick, event);
  }
  if (event.dragging) Send(pointer.dragged, &DragHandler::OnEndDrag, event);
  Hover(pointer, nullptr);
}

// Compares whole chains from the hit node to the root: moving between two children of one parent
// exits the first, then enters the second, and the parent hears nothing.
void EventSystem::Hover(Pointer& pointer, const Ref<Node>& hit) {
  std::vector<Ref<Node>> now;
  for (Node* node = hit.Get(); node; node = node->RawParent()) now.emplace_back(node);
  const std::vector<Ref<Node>> before = std::exchange(pointer.hovered, now);
  for (const Ref<Node>& node : before) {
    if (!Contains(now, node)) Send(node, &PointerHoverHandler::OnPointerExit, pointer.event);
  }
  for (const Ref<Node>& node : now) {
    if (!Contains(before, node)) Send(node, &PointerHoverHandler::OnPointerEnter, pointer.event);
  }
}

}  // namespace ui
