/*
 * Registers four components and keeps the slider's `touch` true from pointer down until pointer up
 * or disabling, so one disabled while held does not stay marked.
 */
#include "ui/widgets/cgui_graphics.h"

#include "ui/widgets/cgui_behaviour.h"

REGISTER_COMPONENT(CguiCollider);
REGISTER_COMPONENT(CguiDataHolder);
REGISTER_COMPONENT(CguiPanel);
REGISTER_COMPONENT(CguiSlider);

void CguiSlider::OnPointerDown(const ui::PointerEvent& event) {
  Slider::OnPointerDown(event);
  touch = true;
}

void CguiSlider::OnPointerUp(const ui::PointerEvent& event) {
  Slider::OnPointerUp(event);
  touch = false;
}

void CguiSlider::OnDisable() {
  Slider::OnDisable();
  touch = false;
}
