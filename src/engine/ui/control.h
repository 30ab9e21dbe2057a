// Control: base of the widgets that answer a pointer.
#pragma once

#include "engine/base/event.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer_event.h"

namespace ui {

// A control whose node has no graphic that catches pointers gets a HitArea. A subclass that overrides a hook calls its
// base's too.
class Control : public Element, public PointerDownHandler, public PointerUpHandler, public PointerHoverHandler {
 public:
  static constexpr ElementKind kKind = ElementKind::kControl;

  Control() : Element(kKind) {}

  // Running, and neither it nor a group above it is switched off.
  bool IsInteractable() const;
  bool IsPressed() const { return held_ && !left_; }
  // From 0 at rest to 1 when pressed, eased. The canvas draws the subtree smaller and darker by it; no node changes.
  float PressDepth() const;

  void OnCreate() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  bool interactable = true;
  // The share of its size and of its brightness that it loses when pressed.
  float sink = 0;
  float dim = 0;

  FIELDS(interactable, sink, dim);

 protected:
  // The look of a pressed button.
  void SinkWhenPressed();

 private:
  void SetPress(bool held, bool left);

  double changedAt_ = 0;
  float depthAtChange_ = 0;
  bool held_ = false;
  bool left_ = false;
};

}  // namespace ui
