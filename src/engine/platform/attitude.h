// Attitude: which way the device is turned, for the views that follow it. A phone's gyroscope tells it; a desktop has
// none, so its own device is turned by the mouse's right button and the arrow keys, and the driver sets it outright.
#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/platform/service.h"

namespace platform {

// A device turned from level before the eyes, held sideways: yaw to the right, pitch upward, roll clockwise, in
// degrees.
struct AttitudeAngles {
  float yaw = 0;
  float pitch = 0;
  float roll = 0;
  bool operator==(const AttitudeAngles&) const = default;
};

// The attitude in the scene's terms. The device's frame is the camera's turned half a turn about its line of sight, so
// a view that follows it takes it between two such half turns: yaw and pitch come in mirrored, roll as it is.
Quat AttitudeOf(AttitudeAngles angles);

// Degrees that the desktop's controls turn: per pixel that the pointer moves with the right button held, and per
// second that an arrow key is held.
inline constexpr float kAttitudeDegreesPerPixel = 0.25F;
inline constexpr float kAttitudeDegreesPerSecond = 90;
// A device turned past straight up or down would come over on its back.
inline constexpr float kAttitudeMostPitch = 90;

// One frame of the desktop's controls: the pointer's move with the right button held (pixels, up positive) and the
// arrow keys held (-1, 0 or 1 on each axis, right and up positive) for `seconds`. The yaw stays within -180 to 180.
AttitudeAngles TurnedByControls(AttitudeAngles angles, Vec2 pointerMove, Vec2 arrows, float seconds);

class Attitude {
 public:
  using Local = class LocalAttitude;
  virtual ~Attitude() = default;

  // The sensor runs only while a view wants it.
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  virtual Quat Current() const = 0;
};

// The desktop's device. While it is enabled it follows the controls, in the input phase of each frame; the arrow keys
// belong to a text field while one takes typing.
class LocalAttitude final : public Attitude, public Tracked {
 public:
  LocalAttitude();

  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }
  Quat Current() const override { return AttitudeOf(angles_); }

  void Set(AttitudeAngles angles) { angles_ = angles; }
  AttitudeAngles Angles() const { return angles_; }

 private:
  void Follow();

  AttitudeAngles angles_;
  bool enabled_ = false;
  // Where the pointer was in the last frame with the right button held.
  std::optional<Vec2> pointer_;
};

inline Attitude& DeviceAttitude() { return Service<Attitude>(); }

}  // namespace platform
