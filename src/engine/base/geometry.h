// Vectors, rotations and rectangles. Space is left-handed with y up and +z forward; angles are degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Vectors start at zero, rotations and matrices at identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Vec3Int = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight(1, 0, 0);
inline const Vec3 kUp(0, 1, 0);
inline const Vec3 kForward(0, 0, 1);

// (x, y) is the corner with the least coordinates.
struct Rect {
  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() / 2.0F; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool Overlaps(const Rect& other) const {
    return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
  }
  bool operator==(const Rect&) const = default;

  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Points +z along `forward`; identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
float AngleBetween(Vec3 a, Vec3 b);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// Holds `t` to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
// Where `value` lies between the two, held to 0..1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Zero for a vector too short to have a direction, where glm::normalize gives NaN.
template <class Vector>
Vector Normalized(const Vector& vector) {
  const float length = glm::length(vector);
  return length > 1e-5F ? vector / length : Vector(0);
}

template <class T>
T MoveTowards(const T& from, const T& to, float maxStep) {
  const float distance = glm::length(to - from);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

// Wraps into [0, length).
float Repeat(float value, float length);
// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
