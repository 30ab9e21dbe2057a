/*
 * Computes camera offsets, poses, view indices and the floor's shape from the values passed in,
 * keeping no state between calls. The turn functions change the caller's offsets in place, and
 * PoseOf then adds these to a preset's base.
 */
#include "treehouse/stage/camera_views.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "engine/scene/node.h"

namespace treehouse {

namespace {

// Without wall markers the mean of x² + z² is taken as this.
constexpr float kDefaultWallSquare = 25;

// A vertical drag changes the pitch and a horizontal one the yaw, with opposite signs. A positive
// zoom lowers the field of view, which narrows the view.
void Turn(Vec2& ang, float& fov, Vec2 drag, float zoom, float fovMin, float fovMax) {
  ang.x = std::clamp(ang.x + drag.y, -kViewTurnLimit, kViewTurnLimit);
  ang.y = std::clamp(ang.y - drag.x, -kViewTurnLimit, kViewTurnLimit);
  fov = std::clamp(fov - zoom, fovMin, fovMax);
}

}  // namespace

// The upper limit of 0 means a preset can only narrow from its base: a base of 50 ranges from 25
// to 50.
void TurnPreset(Vec2& ang, float& fov, Vec2 drag, float zoom) { Turn(ang, fov, drag, zoom, -kViewZoomLimit, 0); }

CameraPose PoseOf(Vec3 base, Vec2 ang, float fov) {
  return {.euler = {base.x + ang.x, base.y + ang.y, 0}, .fieldOfView = base.z + fov};
}

void TurnGyro(Vec2& ang, float& fov, Vec2 drag, float zoom) {
  Turn(ang, fov, drag, zoom, -kGyroZoomLimit, kGyroZoomLimit);
}

Quat DragAttitude(Vec2 gyroAng) { return FromEuler({-gyroAng.x, -gyroAng.y, 0}); }

Quat GyroViewRotation(Quat point, Quat base, Quat attitude) {
  constexpr Vec3 kHalfTurn{0, 0, 180};
  // When the attitude equals the base, the middle term is the identity, the two half turns cancel,
  // and the point's own rotation remains.
  return point * FromEuler(-kHalfTurn) * (glm::inverse(base) * attitude) * FromEuler(kHalfTurn);
}

GyroMode ToggledGyroMode(GyroMode gyroMode) {
  return gyroMode == GyroMode::kDevice ? GyroMode::kDrag : GyroMode::kDevice;
}

int NextView(int index, int count) { return index + 1 >= count ? 0 : index + 1; }

// From 4 it goes back to 0, so the button never reaches the ceiling view at 5.
int NextEditView(int index) { return index >= kLastEditView ? 0 : index + 1; }

int EditViewOnEntry(int index) { return index > kLastEditView ? 0 : index; }

float WrapAngle(float degrees) {
  // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270 becomes
  // -90, and -190 becomes 170.
  float wrapped = std::fmod(degrees, 360.0F);
  if (wrapped > 180) wrapped -= 360;
  if (wrapped < -180) wrapped += 360;
  return wrapped;
}

float WallDistance(std::span<const Vec3> wallMarkers) {
  if (wallMarkers.empty()) return std::sqrt(kDefaultWallSquare);
  const float sum = std::accumulate(wallMarkers.begin(), wallMarkers.end(), 0.0F,
                                    [](float total, Vec3 at) { return total + (at.x * at.x) + (at.z * at.z); });
  // This is the root of the mean square, not the plain mean: markers at distances 3 and 4 give
  // about 3.54. Height is ignored.
  return std::sqrt(sum / static_cast<float>(wallMarkers.size()));
}

std::array<Vec3, 6> FloorCorners(float r) {
  // With this g each side is 2g long, which makes the hexagon regular.
  const float g = r / std::sqrt(3.0F);
  return {Vec3{g, 0, r}, Vec3{-g, 0, r}, Vec3{-2 * g, 0, 0}, Vec3{-g, 0, -r}, Vec3{g, 0, -r}, Vec3{2 * g, 0, 0}};
}

}  // namespace treehouse
