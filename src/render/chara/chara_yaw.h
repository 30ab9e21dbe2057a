// CharaYaw: the turn of a character standing in a room about the vertical axis, in degrees, with pitch and roll
// always 0.
#pragma once

#include <cmath>
#include <numbers>

#include "engine/scene/node.h"

namespace CharaYaw {

// Facing out of the room, towards the camera's side.
inline constexpr float kAway = 180;

inline float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

// Brought into -180..180.
inline float Wrap(float degrees) {
  degrees = std::fmod(degrees + 180, 360.0F);
  return (degrees < 0 ? degrees + 360 : degrees) - 180;
}
// The signed turn from one yaw to another, the short way.
inline float Delta(float from, float to) { return Wrap(to - from); }

inline float Of(const Node& node) {
  const Vec3 forward = node.Rotation() * kForward;
  return Degrees(std::atan2(forward.x, forward.z));
}
inline void Set(Node& node, float yaw) { node.SetLocalEuler({0, yaw, 0}); }
// The point on the floor below.
inline Vec3 Flat(Vec3 point) { return {point.x, 0, point.z}; }
// The yaw that looks from one point to another.
inline float Facing(Vec3 from, Vec3 to) { return Degrees(std::atan2(to.x - from.x, to.z - from.z)); }

}  // namespace CharaYaw
