/*
 * Maps a value and a size to the stretch of track that the handle covers, and pointer positions
 * back to a value. The handle's start travels over what the handle leaves free, so drawing
 * multiplies by 1 - ShownSize() and dragging divides by it.
 */
#include "engine/ui/scrollbar.h"

namespace ui {

REGISTER_COMPONENT(Scrollbar);

void Scrollbar::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) onChange(value_);
}

void Scrollbar::SetValueSilently(float value) {
  value_ = Clamp01(value);
  ShowValue();
}

void Scrollbar::SetSize(float size) {
  size_ = Clamp01(size);
  ShowValue();
}

float Scrollbar::ShownSize() const {
  constexpr float kSmallest = 0.08F;
  return std::max(size_, kSmallest);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Track::OnPointerDown(event);
  const float fromHandleStart = ShareAt(event, handle) - value_ * (1 - ShownSize());
  const bool grabbed = fromHandleStart >= 0 && fromHandleStart <= ShownSize();
  // A press beside the handle centres it there: with a size of 0.2, pressing at 0.9 gives (0.9 -
  // 0.1) / 0.8 = 1.
  grabOffset_ = grabbed ? fromHandleStart : ShownSize() / 2;
  if (!grabbed) OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // A handle that fills the track has no room to move, and the division would be by zero.
  if (IsInteractable() && size_ < 1) SetValue((ShareAt(event, handle) - grabOffset_) / (1 - ShownSize()));
}

void Scrollbar::ShowValue() {
  const float start = value_ * (1 - ShownSize());
  Span(handle, start, start + ShownSize());
}

}  // namespace ui
