// The way the guide's pointer comes to its target, on cases worked out by hand on the 1280x720 overlay with the
// pointer's 72 by 122 (its length and its poke).
#include "ui/tutorial/stick_pose.h"

#include <gmock/gmock.h>

namespace {

const Rect kScreen{0, 0, 1280, 720};
const Vec2 kStick{72, 122};

TEST(StickPose, ComesTheGuidesWayUnlessThatLeavesTheScreenOrCoversTheWords) {
  const Rect words{200, 520, 720, 160};
  const struct {
    const char* what;
    Rect target;
    std::optional<Rect> words;
    float tilt;
  } rows[] = {
      {"in the middle", {600, 300, 100, 100}, words, 50},
      // Its tip at (56, 352): leaning in from the left its end would stand at x -61.
      {"the master skill's button at the left edge", {32, 288, 96, 96}, words, -50},
      // From above at either side the pointer would lie over the words, which end at x 920.
      {"a button under the words", {800, 460, 160, 48}, words, 130},
      {"the same button with no words up", {800, 460, 160, 48}, std::nullopt, 50},
      // Its tip at (625, 680): from above its end would stand past the top.
      {"a button at the top", {600, 640, 100, 60}, std::nullopt, 130},
      {"a button at the top left corner", {0, 640, 100, 60}, std::nullopt, -130},
      // No way fits in the corner: the guide's own.
      {"a sliver in the lower right corner", {1180, 0, 100, 40}, std::nullopt, 50},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const StickPose pose = StickPoseFor(row.target, kScreen, row.words, kStick);
    EXPECT_EQ(pose.tilt, row.tilt);
    const auto& chosen = *std::ranges::find(kStickPoses, pose);
    EXPECT_EQ(pose.spot, chosen.spot);
  }
}

TEST(StickPose, BoundsTheTurnedPointerAroundItsTip) {
  const auto near = [](const Rect& got, const Rect& want) {
    return glm::all(glm::lessThan(glm::abs(got.Min() - want.Min()), Vec2(0.5F))) &&
           glm::all(glm::lessThan(glm::abs(got.Size() - want.Size()), Vec2(0.5F)));
  };
  EXPECT_TRUE(near(StickBounds({100, 100}, 0, kStick), {64, 100, 72, 122}));
  EXPECT_TRUE(near(StickBounds({100, 100}, 180, kStick), {64, -22, 72, 122}));
  EXPECT_TRUE(near(StickBounds({100, 100}, 90, kStick), {-22, 64, 122, 72}));
  // At 50 degrees it leans up and to the left: 122 sin 50 + 36 cos 50 = 116.6 across, 122 cos 50 + 36 sin 50 = 106 up.
  const Rect leaning = StickBounds({100, 100}, 50, kStick);
  EXPECT_NEAR(leaning.x, 100 - 116.6F, 0.5F);
  EXPECT_NEAR(leaning.Max().y, 100 + 106.0F, 0.5F);
  EXPECT_NEAR(leaning.Max().x, 100 + 23.1F, 0.5F);
  EXPECT_NEAR(leaning.y, 100 - 27.6F, 0.5F);
}

}  // namespace
