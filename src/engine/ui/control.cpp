/*
 * Tracks whether a pointer holds a control and derives from that how deep it looks pressed. The
 * pointer hooks go through SetPress, which stores the state with the time and depth at that
 * moment; PressDepth computes the easing from these on demand, so nothing has to run every frame.
 */
#include "engine/ui/control.h"

#include "engine/base/frame_time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace ui {
namespace {

constexpr float kButtonSink = 0.05F;
constexpr float kButtonDim = 0.1F;
// A press shows in full at once, since a tap may last a single frame.
constexpr float kRiseSeconds = 0.12F;

}  // namespace

bool Control::IsInteractable() const {
  if (!interactable || !IsRunning()) return false;
  for (const Node* node = &GetNode(); node; node = node->RawParent()) {
    const CanvasGroup* group = FindRunning<CanvasGroup>(*node);
    if (group && !group->interactable) return false;
  }
  return true;
}

float Control::PressDepth() const {
  if (IsPressed()) return 1;
  // Half of the rise time after a full press, `left` is 0.5 and the depth 0.25.
  const float left = 1 - Clamp01(static_cast<float>(FrameTime::Unscaled() - changedAt_) / kRiseSeconds);
  return depthAtChange_ * left * left;
}

void Control::SinkWhenPressed() {
  sink = kButtonSink;
  dim = kButtonDim;
}

void Control::SetPress(bool held, bool left) {
  // Must come first, as PressDepth reads the fields set below. A change in mid-rise thus goes on
  // from the depth now shown.
  depthAtChange_ = PressDepth();
  changedAt_ = FrameTime::Unscaled();
  held_ = held;
  left_ = left;
}

void Control::OnCreate() { HitArea::EnsureOn(GetNode()); }

void Control::OnDisable() {
  // A control that is enabled again starts at rest, even if it was disabled while held.
  held_ = false;
  depthAtChange_ = 0;
}

void Control::OnPointerDown(const PointerEvent& /*event*/) { SetPress(IsInteractable(), false); }

void Control::OnPointerUp(const PointerEvent& /*event*/) { SetPress(false, false); }

void Control::OnPointerEnter(const PointerEvent& /*event*/) {
  if (held_) SetPress(true, false);
}

void Control::OnPointerExit(const PointerEvent& /*event*/) {
  // The hold is kept, so that coming back without letting go shows the press again.
  if (held_) SetPress(true, true);
}

}  // namespace ui
