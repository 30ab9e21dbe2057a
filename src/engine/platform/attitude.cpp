/*
 * Turns an imagined device by mouse and arrow keys and gives its attitude as a rotation. In the
 * input phase, Follow gathers the pointer's move and the held arrows, and TurnedByControls adds
 * them to the angles that AttitudeOf converts.
 */
#include "engine/platform/attitude.h"

#include <cmath>

#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"

namespace platform {

namespace {

constexpr float kHalfTurn = 180;
constexpr float kTurn = 360;

// Both keys held together cancel out to 0.
float HeldAxis(const Input& input, Key less, Key more) {
  return (input.IsHeld(more) ? 1.0F : 0.0F) - (input.IsHeld(less) ? 1.0F : 0.0F);
}

}  // namespace

Quat AttitudeOf(AttitudeAngles angles) {
  // The engine turns positive pitch downward and positive roll anticlockwise; the half turns mirror yaw and pitch.
  return FromEuler({angles.pitch, -angles.yaw, -angles.roll});
}

AttitudeAngles TurnedByControls(AttitudeAngles angles, Vec2 pointerMove, Vec2 arrows, float seconds) {
  const Vec2 turn = pointerMove * kAttitudeDegreesPerPixel + arrows * (kAttitudeDegreesPerSecond * seconds);
  // The remainder wraps the yaw: 170 + 20 = 190 becomes -170. A half turn can come out with either
  // sign, so -180 is made 180.
  const float yaw = std::remainder(angles.yaw + turn.x, kTurn);
  angles.yaw = yaw == -kHalfTurn ? kHalfTurn : yaw;
  angles.pitch = Clamp(angles.pitch + turn.y, -kAttitudeMostPitch, kAttitudeMostPitch);
  return angles;
}

LocalAttitude::LocalAttitude() { World::Current().On(FramePhase::kInput).Add(this, &LocalAttitude::Follow); }

void LocalAttitude::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Forgetting the pointer keeps its moves while disabled from turning the device later.
  pointer_.reset();
}

void LocalAttitude::Follow() {
  if (!enabled_) return;
  const Input& input = Input::Current();
  Vec2 pointerMove{0, 0};
  if (input.IsHeld(Key::RightButton)) {
    // The first frame of a press has no earlier position, so it turns nothing.
    if (pointer_) pointerMove = input.PointerPosition() - *pointer_;
    pointer_ = input.PointerPosition();
  } else {
    pointer_.reset();
  }
  Vec2 arrows{0, 0};
  if (!input.TextEntryArea()) arrows = {HeldAxis(input, Key::Left, Key::Right), HeldAxis(input, Key::Down, Key::Up)};
  angles_ = TurnedByControls(angles_, pointerMove, arrows, FrameTime::UnscaledDelta());
}

}  // namespace platform
