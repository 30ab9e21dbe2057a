#include "render/stage/stage_fade.h"

#include "core/time/time_manager.h"
#include "engine/render/camera.h"
#include "render/camera/color_effects.h"
#include "tests/support/render/field_test.h"

namespace {

using Fade = FieldTest;

// The room's stage is changed once StepTo says black is reached, so it must say so then and not a frame before.
TEST_F(Fade, SaysItHasArrivedOnlyOnceTheDarknessIsThere) {
  StageFade fade(camera);
  const auto& effect = camera.GetNode().Require<BrightnessContrastGamma>();
  EXPECT_FALSE(fade.IsEnabled());
  fade.SetEnabled(true);
  EXPECT_TRUE(fade.IsEnabled());
  for (const float toward : {StageFade::kDark, 0.0F}) {
    int frames = 0;
    for (; !fade.StepTo(toward); ++frames) {
      ASSERT_NE(fade.Darkness(), toward) << frames;
      EXPECT_EQ(effect.brightness, -fade.Darkness());
      ASSERT_LT(frames, 120) << toward;
      RunFrames();
    }
    EXPECT_EQ(fade.Darkness(), toward);
    EXPECT_EQ(effect.brightness, -toward);
    // Half a second, give or take the frame that the first step falls in.
    const float frame = TimeManager::DeltaTime();
    EXPECT_NEAR(frames * frame, StageFade::kDark / StageFade::kFadeSpeed, frame) << toward;
  }
}

}  // namespace
