/*
 * Converts between Euler angles, axis turns, directions and quaternions, and wraps angles. ToEuler
 * undoes the turn order of FromEuler, so the two must change together. LookRotation falls back on
 * FromToRotation where `up` gives no sideways axis, and ToEuler and DeltaAngle bring their angles
 * into range through Repeat.
 */
#include "engine/base/geometry.h"

#include <cmath>

namespace {

Vec3 AnyPerpendicular(Vec3 direction) {
  // The cross product of near-parallel vectors is close to zero, so a direction close to vertical
  // is crossed with forward instead.
  return glm::normalize(glm::cross(std::abs(direction.y) < 0.9F ? kUp : kForward, direction));
}

// Rounding noise around zero would otherwise read back as 359.99997.
float ReadableAngle(double radians) {
  const auto degrees = static_cast<float>(glm::degrees(radians));
  return std::abs(degrees) < 1e-4F ? 0 : Repeat(degrees, 360);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Never negative, so x stays within a quarter turn of level: a pitch of -30 reads as 330.
  const double cosX = std::hypot(m[2][0], m[2][2]);
  const float x = ReadableAngle(std::atan2(-m[2][1], cosX));
  // Looking straight up or down, y and z turn about the same axis: y takes it all.
  if (cosX < 1e-5) return {x, ReadableAngle(std::atan2(-m[0][2], m[0][0])), 0};
  return {x, ReadableAngle(std::atan2(m[2][0], m[2][2])), ReadableAngle(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 direction = Normalized(axis);
  return direction == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  const Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3(0)) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = glm::dot(a, b);
  // For opposite vectors both 1 + cosine and the cross product vanish, leaving nothing to
  // normalise; any perpendicular axis serves for the half turn.
  if (cosine < -0.999999F) return AngleAxis(180, AnyPerpendicular(a));
  // Normalising halves the angle: at 90 degrees, (1, axis) becomes (0.707, 0.707 axis). A zero
  // input gives the identity.
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

float AngleBetween(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value plus 360 can round to 360 itself, which is outside the range; it becomes
  // 0, as does NaN.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}
