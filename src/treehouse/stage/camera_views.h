// The tree house's camera presets: what a drag, a pinch and the wheel do to a preset, which preset the view buttons
// choose next, and the room's hexagonal floor read from its wall markers. Plain rules over values.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

class Node;

namespace treehouse {

// How far the player may turn a preset from its base, and narrow its field of view.
inline constexpr float kViewTurnLimit = 60;
inline constexpr float kViewZoomLimit = 25;
// The camera points inside furniture turn as far, and their field of view moves about its base either way.
inline constexpr float kGyroZoomLimit = 20;
inline constexpr float kGyroBaseFov = 40;
// Half the distance between the stereo view's eye cameras.
inline constexpr float kGyroSpace = 0.05F;
// A locator's view presets are filled up to these counts with the first one.
inline constexpr int kViewPresets = 4;
inline constexpr int kEditPresets = 6;
// The edit view button cycles 0 to this; the last edit preset (5) looks at the ceiling.
inline constexpr int kLastEditView = 4;
inline constexpr int kCeilingView = 5;
// The base field of view that the locator's preset nodes are given.
inline constexpr float kPresetFov = 50;
// A drag of one pixel turns the view by the field of view over this.
inline constexpr float kDragDivisor = 750;

// One camera preset: the locator node that holds its place and (in its local scale) base pitch, yaw and field of
// view, and the player's offsets from them, kept until the next entry.
struct CamDat {
  Ref<Node> bas;
  Vec2 ang{0, 0};
  float fov = 0;
};

// Where a preset puts the camera.
struct CameraPose {
  Vec3 euler;  // pitch, yaw, 0
  float fieldOfView;
};

// Adds a frame's drag (already scaled), pinch and wheel to the offsets within their limits.
void TurnPreset(Vec2& ang, float& fov, Vec2 drag, float zoom);
CameraPose PoseOf(Vec3 base, Vec2 ang, float fov);
// The same for a camera point inside furniture, whose offsets have their own limits.
void TurnGyro(Vec2& ang, float& fov, Vec2 drag, float zoom);

// While the gyroscope does not turn a camera point's view, the drags' turn stands in for the device's attitude.
Quat DragAttitude(Vec2 gyroAng);
// A camera point's view: the point's own turn, then the attitude's turn since the reset `base`. The device's frame is
// the camera's turned half a turn about the line of sight, so its turn is taken between two such half turns.
Quat GyroViewRotation(Quat point, Quat base, Quat attitude);
// What turns a camera point's view, with the values that the setting has always had.
enum class GyroMode : int { kDrag = 0, kDevice = 1 };
// The gyro button's choice: the device's attitude, or the drags.
GyroMode ToggledGyroMode(GyroMode gyroMode);

// The view button's next index, back to 0 after the last.
int NextView(int index, int count);
// The edit view button's next index: 0 to 4 only.
int NextEditView(int index);
// Entering the Edit mode leaves the ceiling view.
int EditViewOnEntry(int index);

// An angle wrapped into -180 to 180 degrees.
float WrapAngle(float degrees);

// The floor's corners: a regular hexagon about the origin whose walls lie at the mean distance of the wall markers
// (5 without any), in the order (g, r), (-g, r), (-2g, 0), (-g, -r), (g, -r), (2g, 0) with g = r / sqrt(3).
float WallDistance(std::span<const Vec3> wallMarkers);
std::array<Vec3, 6> FloorCorners(float wallDistance);

}  // namespace treehouse
