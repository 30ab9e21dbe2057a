// Button: a control that sinks when pressed and tells of a click.
#pragma once

#include "engine/ui/control.h"

namespace ui {

class Button : public Control, public PointerClickHandler {
 public:
  Button() { SinkWhenPressed(); }

  void OnPointerClick(const PointerEvent& /*event*/) override {
    if (IsInteractable()) onClick();
  }

  Event<> onClick;
};

}  // namespace ui
