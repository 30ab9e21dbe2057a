/*
 * Keeps a number within a range and shows it through a fill and a handle. Drags turn a share of
 * the track into a value, and changes made through SetValue reach onChange after clamping and
 * rounding.
 */
#include "engine/ui/slider.h"

#include "engine/base/numbers.h"

namespace ui {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) onChange(value_);
}

void Slider::SetValueSilently(float value) {
  value_ = Clamp(value, min_, max_);
  // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
  if (whole_) value_ = RoundToEven(value_);
  ShowValue();
}

void Slider::SetRange(float min, float max) {
  if (min == min_ && max == max_) return;
  min_ = min;
  max_ = max;
  // Redraws even if the value stays, since its share of the range has changed.
  SetValue(value_);
}

void Slider::SetWhole(bool whole) {
  whole_ = whole;
  SetValue(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Track::OnPointerDown(event);
  const bool grabbed = IsOnHandle(event);
  // Keeps the handle from jumping when it is grabbed off its centre.
  grabOffset_ = grabbed ? ShareAt(event, handle) - Normalized() : 0;
  if (!grabbed) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsInteractable()) SetNormalized(ShareAt(event, handle ? handle : fill) - grabOffset_);
}

void Slider::ShowValue() {
  Span(fill, 0, Normalized());
  // Start and end coincide, so the value places the handle but gives it no length.
  Span(handle, Normalized(), Normalized());
}

}  // namespace ui
