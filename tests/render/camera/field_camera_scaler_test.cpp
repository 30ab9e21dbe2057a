/*
 * Checks how a scaler fits a camera's view to screens that are not 16:9. The tests set a
 * resolution and let frames run, so that the scaler can act, then read the values it left on the
 * camera.
 */
#include "render/camera/field_camera_scaler.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

class Scaler : public WorldTest {
 protected:
  Scaler() { scaler.SetFieldOfView(30); }
  void Resize(int width, int height) {
    platform::Screen::Current().SetResolution(width, height);
    RunFrames();
  }

  gfx::Camera& camera = Node::Create("Camera").Add<gfx::Camera>();
  FieldCameraScaler& scaler = camera.GetNode().Add<FieldCameraScaler>();
};

TEST_F(Scaler, WidensTheViewOnlyOnANarrowScreen) {
  Resize(1440, 1080);
  // The tangent of the half angle grows by 16:9 over 4:3, which is 4/3: 0.268 for 15 degrees
  // becomes 0.357, or 19.66 degrees.
  EXPECT_NEAR(camera.fieldOfView, 39.32, 0.01);
  EXPECT_EQ(scaler.fieldOfView(), 30);
  EXPECT_EQ(scaler.GetRect(), Vec4(0, 0.125F, 1, 0.75F));
  Resize(2520, 1080);
  EXPECT_NEAR(camera.fieldOfView, 30, 0.001);
  EXPECT_NEAR(scaler.GetRect().x, 0.119, 0.001);
}

TEST_F(Scaler, LeavesTheViewPlainInASubViewport) {
  Resize(1440, 1080);
  scaler.SetRect({0, 0, 0.5F, 1});
  EXPECT_EQ(camera.viewport, (Rect{0, 0.125F, 0.5F, 0.75F}));
  EXPECT_EQ(camera.fieldOfView, 30);
  scaler.SetRect({-1, -1, 0, 0});
  EXPECT_EQ(camera.viewport, (Rect{0, 0, 1, 1}));
  EXPECT_EQ(camera.fieldOfView, 30);
}

TEST_F(Scaler, FitsACameraThatTurnsOrthographic) {
  Resize(1440, 1080);
  scaler.SetOrthographicSize(3);
  camera.orthographic = true;
  RunFrames();
  // The picture fills 0.75 of the height, and 3 / 0.75 = 4.
  EXPECT_FLOAT_EQ(camera.orthographicSize, 4);
}

}  // namespace
