/*
 * Checks the measure that decides whether a tap hits a point in the world. The test projects the
 * ends of a half-unit upright span around the point, then taps at fractions of its height on the
 * screen.
 */
#include "render/camera/screen_span.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

class ScreenSpan : public WorldTest {
 protected:
  ScreenSpan() {
    platform::Screen::Current().SetResolution(1280, 720);
    camera.fieldOfView = 60;
    RunFrames();
  }

  gfx::Camera& camera = Node::Create("Camera").Add<gfx::Camera>();
};

TEST_F(ScreenSpan, ATapCountsWithinTheSpansProjectedHeightAndNearerIsSmaller) {
  const Vec3 point{0, 0, 5};
  const Vec3 low = camera.WorldToScreen(point - Vec3(0, 0.25F, 0));
  const Vec3 high = camera.WorldToScreen(point + Vec3(0, 0.25F, 0));
  const float height = high.y - low.y;
  const Vec2 middle{low.x, (low.y + high.y) / 2};
  EXPECT_NEAR(ChkScrDst(camera, point, middle), 0, 1e-3F);
  const float aside = ChkScrDst(camera, point, middle + Vec2(height / 2, 0));
  // The result is a squared distance in pixels: half a height aside gives height * height / 4.
  EXPECT_NEAR(aside, height * height / 4, 1e-2F);
  EXPECT_LT(ChkScrDst(camera, point, middle + Vec2(height / 4, 0)), aside);
  // The span reaches half its height up and down from the middle, so 0.51 misses; sideways 0.5
  // still counts and 1.01 misses.
  for (const Vec2& miss :
       {middle + Vec2(height * 1.01F, 0), middle + Vec2(0, height * 0.51F), middle - Vec2(0, height * 0.51F)}) {
    EXPECT_EQ(ChkScrDst(camera, point, miss), kScreenSpanMiss);
  }
  // Behind or very near the camera, nothing is picked.
  EXPECT_EQ(ChkScrDst(camera, {0, 0, -5}, middle), kScreenSpanMiss);
  EXPECT_EQ(ChkScrDst(camera, {0, 0, 0.2F}, middle), kScreenSpanMiss);
}

}  // namespace
