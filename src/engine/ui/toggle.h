// Toggle: a control that a click switches on and off, alone or as one of a ToggleGroup.
#pragma once

#include "engine/ui/control.h"

namespace ui {

class Toggle;

// Keeps at most one of the toggles below its node on.
class ToggleGroup : public Component {
 public:
  Ref<Toggle> Chosen() const;

  // Whether a click may switch the chosen one off.
  bool allowNone = false;

  FIELDS(allowNone);
};

class Toggle : public Control, public PointerClickHandler {
 public:
  Toggle() { SinkWhenPressed(); }

  bool IsOn() const { return on_; }
  // Tells onChange when that is a change.
  void SetOn(bool on);
  void SetOnSilently(bool on);

  void OnEnable() override { ShowState(); }
  void OnFieldsChanged() override { ShowState(); }
  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> onChange;
  // Shown while it is on, and while it is off.
  Ref<Node> mark;
  Ref<Node> offMark;

  DERIVED_FIELDS(Control, on_, mark, offMark);

 private:
  void Switch(bool on, void (Toggle::*switchOther)(bool));
  void ShowState();

  bool on_ = false;
};

}  // namespace ui
