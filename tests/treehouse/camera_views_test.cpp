#include "treehouse/stage/camera_views.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using namespace treehouse;

// A preset's offsets, frame by frame: each axis stops 60 degrees from the base, the zoom between 0 and -25.
TEST(CameraViews, APresetTurnsWithinItsLimits) {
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
  const CameraPose pose = PoseOf({12, -30, 50}, {5, 10}, -8);
  EXPECT_EQ(pose.euler, Vec3(17, -20, 0));
  EXPECT_EQ(pose.fieldOfView, 42);
}

TEST(CameraViews, ACameraPointZoomsBothWaysWithinTwenty) {
  Vec2 ang{0, 0};
  float fov = 15;
  TurnGyro(ang, fov, {0, 100}, -10);
  EXPECT_EQ(ang, Vec2(60, 0));
  EXPECT_EQ(fov, 20);
  TurnGyro(ang, fov, {0, 0}, 45);
  EXPECT_EQ(fov, -20);
}

TEST(CameraViews, TheViewButtonsCycle) {
  EXPECT_EQ(NextView(0, 4), 1);
  EXPECT_EQ(NextView(3, 4), 0);
  EXPECT_EQ(NextView(0, 1), 0);
  EXPECT_EQ(NextEditView(3), 4);
  EXPECT_EQ(NextEditView(4), 0);
  // From the ceiling view the edit button goes back to the first.
  EXPECT_EQ(NextEditView(kCeilingView), 0);
  EXPECT_EQ(EditViewOnEntry(kCeilingView), 0);
  EXPECT_EQ(EditViewOnEntry(4), 4);
  EXPECT_EQ(WrapAngle(350), -10);
  EXPECT_EQ(WrapAngle(-190), 170);
  EXPECT_EQ(WrapAngle(180), 180);
}

TEST(CameraViews, TheFloorIsAHexagonAtTheWallMarkersMeanDistance) {
  const std::array<Vec3, 3> markers{Vec3{4, 1, 0}, Vec3{0, 2, -4}, Vec3{0, 0, 4}};
  const float r = WallDistance(markers);
  EXPECT_FLOAT_EQ(r, 4);
  const float g = 4 / std::sqrt(3.0F);
  const std::array<Vec3, 6> corners = FloorCorners(r);
  const std::array<Vec3, 6> want{Vec3{g, 0, 4},   Vec3{-g, 0, 4}, Vec3{-2 * g, 0, 0},
                                 Vec3{-g, 0, -4}, Vec3{g, 0, -4}, Vec3{2 * g, 0, 0}};
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_FLOAT_EQ(corners.at(i).x, want.at(i).x) << i;
    EXPECT_FLOAT_EQ(corners.at(i).z, want.at(i).z) << i;
  }
  EXPECT_FLOAT_EQ(WallDistance({}), 5);
  // The room's own door wall lies at 5.27.
  EXPECT_FLOAT_EQ(FloorCorners(5.27F).at(3).z, -5.27F);
}

using LocatorSeries = WorldTest;

TEST_F(LocatorSeries, StopsAtTheFirstMissingLetter) {
  const Ref<Node> locator = Node::Create("locator");
  for (const char* name : {"cam_pos_view_a", "cam_pos_view_b", "cam_pos_view_d"}) Node::Create(name, locator);
  const std::vector<Ref<Node>> series = Series(*locator, "cam_pos_view_");
  ASSERT_EQ(series.size(), 2U);
  EXPECT_EQ(series[1]->Name(), "cam_pos_view_b");
  EXPECT_TRUE(Series(*locator, "cam_pos_edit_").empty());
}

}  // namespace
