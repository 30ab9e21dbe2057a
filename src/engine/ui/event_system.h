// EventSystem: turns touches and the wheel into pointer events for the nodes under them.
#pragma once

#include <map>
#include <vector>

#include "engine/base/diagnostics.h"
#include "engine/ui/pointer_event.h"

namespace platform {
struct Touch;
}

namespace ui {

// Calls a handler on every running component of the node that has it, and tells whether there was one:
// Send(node, &PointerClickHandler::OnPointerClick, event).
template <class Handler>
bool Send(const Ref<Node>& node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event = {}) {
  if (!node) return false;
  bool handled = false;
  for (const Ref<Component>& held : node->GetAll<Component>()) {
    Component* component = held.Get();
    auto* handler = component && component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
    if (!handler) continue;
    handled = true;
    Guarded([&] { (handler->*hook)(event); }, [&] { return component->Describe(); });
  }
  return handled;
}

// The nearest node, from this one upward, with a running component that has the handler.
template <class Handler>
Ref<Node> FindHandler(const Ref<Node>& from) {
  for (Node* node = from.Get(); node; node = node->RawParent()) {
    for (const auto& component : node->RawComponents()) {
      if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return node;
    }
  }
  return nullptr;
}

// It starts with the first canvas, and delivers before the frame's updates.
class EventSystem : public Tracked {
 public:
  static EventSystem& Current();
  EventSystem();

  // While it is off, presses are cancelled and nothing is delivered.
  bool enabled = true;
  // The screen pixels that a pointer moves before it drags.
  int dragThreshold = 10;

 private:
  struct Pointer {
    PointerEvent event;
    Ref<Node> pressed;
    Ref<Node> clicked;
    Ref<Node> dragged;
    std::vector<Ref<Node>> hovered;
  };

  void Deliver();
  void Follow(const platform::Touch& touch);
  void Press(Pointer& pointer);
  void Drag(Pointer& pointer) const;
  void Release(Pointer& pointer, bool mayClick);
  void Hover(Pointer& pointer, const Ref<Node>& hit);

  std::map<int, Pointer> pointers_;
};

}  // namespace ui
