/*
 * Checks the arithmetic behind the room's camera views: offsets from drags and zooms, the rotation
 * of a camera point's view by the device, the cycling of the view buttons, and the floor outline
 * worked out from wall markers. These are functions called with plain numbers, and the expected
 * values follow from geometry worked out by hand. The last test needs scene nodes, and therefore
 * the world fixture, to look up locators named by a running letter.
 */
#include "treehouse/stage/camera_views.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/platform/attitude.h"
#include "engine/scene/node.h"
#include "render/stage/named_nodes.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using namespace treehouse;

// A preset's offsets, frame by frame: each axis stops 60 degrees from the base, the zoom between 0 and -25.
TEST(CameraViews, APresetTurnsWithinItsLimits) {
  // The drag's axes cross over: its y adds to the first angle and its x is taken from the second,
  // so {10, 5} gives {5, -10}. The zoom is subtracted. In the second row 55 + 20 = 75 stops at 60,
  // and in the fifth -20 - 10 = -30 stops at -25.
  const struct {
    Vec2 ang;
    float fov;
    Vec2 drag;
    float zoom;
    Vec2 wantAng;
    float wantFov;
  } cases[] = {
      {{0, 0}, 0, {10, 5}, 0, {5, -10}, 0},        {{55, -55}, 0, {20, 20}, 0, {60, -60}, 0},
      {{-58, 58}, 0, {-20, -20}, 0, {-60, 60}, 0}, {{0, 0}, 0, {0, 0}, 10, {0, 0}, -10},
      {{0, 0}, -20, {0, 0}, 10, {0, 0}, -25},      {{0, 0}, -5, {0, 0}, -10, {0, 0}, 0},
  };
  for (const auto& [ang, fov, drag, zoom, wantAng, wantFov] : cases) {
    Vec2 a = ang;
    float f = fov;
    TurnPreset(a, f, drag, zoom);
    EXPECT_EQ(a, wantAng);
    EXPECT_EQ(f, wantFov);
  }
  // The third number of the preset is its field of view, not a roll: 50 - 8 gives 42, while the
  // pose's own third angle stays 0.
  const CameraPose pose = PoseOf({12, -30, 50}, {5, 10}, -8);
  EXPECT_EQ(pose.euler, Vec3(17, -20, 0));
  EXPECT_EQ(pose.fieldOfView, 42);
}

TEST(CameraViews, ACameraPointZoomsBothWaysWithinTwenty) {
  Vec2 ang{0, 0};
  float fov = 15;
  // 15 + 10 = 25 stops at 20; the next zoom gives 20 - 45 = -25, which stops at -20. Unlike a
  // preset's, this offset may be positive.
  TurnGyro(ang, fov, {0, 100}, -10);
  EXPECT_EQ(ang, Vec2(60, 0));
  EXPECT_EQ(fov, 20);
  TurnGyro(ang, fov, {0, 0}, 45);
  EXPECT_EQ(fov, -20);
}

// Where a camera point's view looks (its forward) and which way its right points, for the device turned by hand and
// by drags, through a point and from a reset: the view turns as the device does.
TEST(CameraViews, TheDevicesTurnSinceTheResetTurnsACameraPointsView) {
  using platform::AttitudeOf;
  const float s30 = 0.5F;
  const float c30 = std::sqrt(3.0F) / 2;
  const float s10 = std::sin(glm::radians(10.0F));
  const float c10 = std::cos(glm::radians(10.0F));
  const Quat level = AttitudeOf({});
  // With no turn the view looks along +z with its right along +x. A point's yaw and the device's
  // add up: 90 and 30 make 120 degrees, whose forward is (sin 120, 0, cos 120) = (c30, 0, -s30). A
  // reset is taken off first, so 120 after a reset at 90 leaves 30.
  const struct {
    const char* name;
    Quat point;
    Quat base;
    Quat attitude;
    Vec3 forward;
    Vec3 right;
  } cases[] = {
      {"level", {}, {}, level, {0, 0, 1}, {1, 0, 0}},
      {"turned right", {}, {}, AttitudeOf({.yaw = 90}), {1, 0, 0}, {0, 0, -1}},
      {"tilted up", {}, {}, AttitudeOf({.pitch = 30}), {0, s30, c30}, {1, 0, 0}},
      {"rolled clockwise", {}, {}, AttitudeOf({.roll = 90}), {0, 0, 1}, {0, -1, 0}},
      {"a point that looks left", FromEuler({0, -90, 0}), {}, level, {-1, 0, 0}, {0, 0, 1}},
      {"a point turned, then the device",
       FromEuler({0, 90, 0}),
       {},
       AttitudeOf({.yaw = 30}),
       {c30, 0, -s30},
       {-s30, 0, -c30}},
      {"30 degrees past the reset",
       {},
       AttitudeOf({.yaw = 90}),
       AttitudeOf({.yaw = 120}),
       {s30, 0, c30},
       {c30, 0, -s30}},
      {"the reset where it stands",
       {},
       AttitudeOf({.yaw = 40, .pitch = 20}),
       AttitudeOf({.yaw = 40, .pitch = 20}),
       {0, 0, 1},
       {1, 0, 0}},
      {"a drag upward", {}, {}, DragAttitude({10, 0}), {0, -s10, c10}, {1, 0, 0}},
      {"a drag to the left", {}, {}, DragAttitude({0, 30}), {s30, 0, c30}, {c30, 0, -s30}},
  };
  for (const auto& [name, point, base, attitude, forward, right] : cases) {
    const Quat view = GyroViewRotation(point, base, attitude);
    for (int axis = 0; axis < 3; ++axis) {
      // Two turned axes fix the whole rotation. Comparing quaternions instead could fail on a
      // right answer, since q and -q are the same turn.
      EXPECT_NEAR((view * kForward)[axis], forward[axis], 1e-5F) << name;
      EXPECT_NEAR((view * kRight)[axis], right[axis], 1e-5F) << name;
    }
  }
  EXPECT_EQ(ToggledGyroMode(GyroMode::kDevice), GyroMode::kDrag);
  EXPECT_EQ(ToggledGyroMode(GyroMode::kDrag), GyroMode::kDevice);
}

TEST(CameraViews, TheViewButtonsCycle) {
  EXPECT_EQ(NextView(0, 4), 1);
  EXPECT_EQ(NextView(3, 4), 0);
  EXPECT_EQ(NextView(0, 1), 0);
  // The edit button runs through views 0 to 4. The ceiling view lies outside that cycle, so both
  // the button and a new entry lead from it to 0, while an ordinary view is kept on entry.
  EXPECT_EQ(NextEditView(3), 4);
  EXPECT_EQ(NextEditView(4), 0);
  // From the ceiling view the edit button goes back to the first.
  EXPECT_EQ(NextEditView(kCeilingView), 0);
  EXPECT_EQ(EditViewOnEntry(kCeilingView), 0);
  EXPECT_EQ(EditViewOnEntry(4), 4);
  // A full turn is added or taken away to land within half a turn: 350 - 360 = -10 and -190 + 360
  // = 170. The upper end, 180, stays as it is.
  EXPECT_EQ(WrapAngle(350), -10);
  EXPECT_EQ(WrapAngle(-190), 170);
  EXPECT_EQ(WrapAngle(180), 180);
}

TEST(CameraViews, TheFloorIsAHexagonAtTheWallMarkersMeanDistance) {
  // The markers stand at different heights, yet each counts as 4 from the centre: height plays no
  // part in the mean.
  const std::array<Vec3, 3> markers{Vec3{4, 1, 0}, Vec3{0, 2, -4}, Vec3{0, 0, 4}};
  const float r = WallDistance(markers);
  EXPECT_FLOAT_EQ(r, 4);
  // In a regular hexagon whose walls lie r from the centre, half a side is r / sqrt(3), about 2.31
  // for r = 4. The corners on the walls at z = 4 and z = -4 are therefore at x = g and -g, and the
  // two on the x axis at twice that.
  const float g = 4 / std::sqrt(3.0F);
  const std::array<Vec3, 6> corners = FloorCorners(r);
  const std::array<Vec3, 6> want{Vec3{g, 0, 4},   Vec3{-g, 0, 4}, Vec3{-2 * g, 0, 0},
                                 Vec3{-g, 0, -4}, Vec3{g, 0, -4}, Vec3{2 * g, 0, 0}};
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_FLOAT_EQ(corners.at(i).x, want.at(i).x) << i;
    EXPECT_FLOAT_EQ(corners.at(i).z, want.at(i).z) << i;
  }
  // An empty argument falls back to a distance of 5.
  EXPECT_FLOAT_EQ(WallDistance({}), 5);
  // The room's own door wall lies at 5.27.
  EXPECT_FLOAT_EQ(FloorCorners(5.27F).at(3).z, -5.27F);
}

using LocatorSeries = WorldTest;

TEST_F(LocatorSeries, StopsAtTheFirstMissingLetter) {
  const Ref<Node> locator = Node::Create("locator");
  // The letter c is left out on purpose: the series ends at that gap, so d is not found although
  // its node exists.
  for (const char* name : {"cam_pos_view_a", "cam_pos_view_b", "cam_pos_view_d"}) Node::Create(name, locator);
  const NamedNodes locators(*locator);
  const std::vector<Ref<Node>> series = locators.Lettered("cam_pos_view_");
  ASSERT_EQ(series.size(), 2U);
  EXPECT_EQ(series[1]->Name(), "cam_pos_view_b");
  EXPECT_TRUE(locators.Lettered("cam_pos_edit_").empty());
}

}  // namespace
