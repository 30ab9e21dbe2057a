/*
 * Turns a device's attitude by pointer drags and arrow keys, first as a plain function over a
 * table of cases, then through a running world. There, input events are queued on the shared
 * Input, a frame carries them to LocalAttitude, and the angles are read afterwards. So a frame has
 * to run between an event and the check that depends on it.
 */
#include "engine/platform/attitude.h"

#include "engine/base/frame_time.h"
#include "engine/platform/input.h"
#include "tests/support/engine/scene/world_test.h"

namespace platform {
namespace {

// A frame of the desktop's controls: a quarter of a degree a pixel, 90 degrees a second, the yaw about, the pitch
// held at the vertical.
TEST(Attitude, TheDesktopsControlsTurnTheDevice) {
  // Pointer and arrow turns add up: 40 pixels give 10 degrees, an arrow held for 0.5 s gives 45,
  // together 55. Yaw wraps into a range that holds 180 but not -180: 175 + 20 becomes -165, and
  // -175 - 5 becomes 180. Pitch stops at 90 either way, and roll passes through.
  const struct {
    AttitudeAngles from;
    Vec2 pointer;
    Vec2 arrows;
    float seconds;
    AttitudeAngles want;
  } cases[] = {
      {{}, {40, 0}, {0, 0}, 0.1F, {10, 0, 0}},         {{}, {0, -20}, {0, 0}, 0.1F, {0, -5, 0}},
      {{}, {0, 0}, {1, 0}, 0.5F, {45, 0, 0}},          {{}, {0, 0}, {-1, -1}, 0.5F, {-45, -45, 0}},
      {{}, {40, 0}, {1, 0}, 0.5F, {55, 0, 0}},         {{0, 60, 7}, {0, 0}, {0, 1}, 2, {0, 90, 7}},
      {{0, -80, 0}, {0, -80}, {0, 0}, 0, {0, -90, 0}}, {{170, 0, 0}, {40, 0}, {0, 0}, 0, {180, 0, 0}},
      {{175, 0, 0}, {80, 0}, {0, 0}, 0, {-165, 0, 0}}, {{-175, 0, 0}, {-20, 0}, {0, 0}, 0, {180, 0, 0}},
  };
  for (const auto& [from, pointer, arrows, seconds, want] : cases) {
    const AttitudeAngles got = TurnedByControls(from, pointer, arrows, seconds);
    EXPECT_NEAR(got.yaw, want.yaw, 1e-4F) << from.yaw << " " << pointer.x << " " << arrows.x;
    EXPECT_NEAR(got.pitch, want.pitch, 1e-4F) << from.pitch << " " << pointer.y << " " << arrows.y;
    EXPECT_EQ(got.roll, want.roll);
  }
}

class LocalAttitudeTest : public WorldTest {
 protected:
  // Frames with the key held, and the seconds that they took.
  float Hold(Key key, int frames) {
    input.PressKey(key);
    float seconds = 0;
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      seconds += FrameTime::UnscaledDelta();
    }
    // The release takes effect in a frame of its own, which is left out of the seconds returned.
    input.ReleaseKey(key);
    RunFrames();
    return seconds;
  }

  Input& input = Input::Current();
  LocalAttitude& device = World::System<LocalAttitude>();
};

TEST_F(LocalAttitudeTest, ARightButtonDragTurnsItOnlyWhileItIsEnabled) {
  input.MoveTouch({100, 100});
  RunFrames();
  input.PressKey(Key::RightButton);
  RunFrames();
  input.MoveTouch({140, 100});
  RunFrames();
  EXPECT_EQ(device.Angles(), AttitudeAngles{});

  device.SetEnabled(true);
  RunFrames();
  // Y falls by 20, hence the pitch of -5. Had the 40 pixels dragged while it was disabled counted
  // too, the yaw would be 20.
  input.MoveTouch({180, 80});
  RunFrames();
  EXPECT_EQ(device.Angles(), (AttitudeAngles{10, -5, 0}));
  // The pointer's moves with the button up turn nothing.
  input.ReleaseKey(Key::RightButton);
  RunFrames();
  input.MoveTouch({300, 300});
  RunFrames();
  input.PressKey(Key::RightButton);
  RunFrames();
  EXPECT_EQ(device.Angles(), (AttitudeAngles{10, -5, 0}));
  EXPECT_EQ(Quat(device.Current()), AttitudeOf({10, -5, 0}));
}

TEST_F(LocalAttitudeTest, TheArrowKeysTurnItButForATextFieldsTyping) {
  device.SetEnabled(true);
  const float right = Hold(Key::Right, 10);
  ASSERT_GT(right, 0);
  EXPECT_NEAR(device.Angles().yaw, kAttitudeDegreesPerSecond * right, 1e-3F);
  const float up = Hold(Key::Up, 5);
  EXPECT_NEAR(device.Angles().pitch, kAttitudeDegreesPerSecond * up, 1e-3F);

  const AttitudeAngles before = device.Angles();
  // While a text field is being typed into, the arrows belong to it.
  input.BeginTextEntry({0, 0, 100, 40});
  Hold(Key::Left, 10);
  EXPECT_EQ(device.Angles(), before);
  input.EndTextEntry();
  device.SetEnabled(false);
  Hold(Key::Left, 10);
  EXPECT_EQ(device.Angles(), before);
}

TEST_F(LocalAttitudeTest, TheDriverSetsItOutright) {
  device.Set({30, 10, -5});
  EXPECT_EQ(device.Angles(), (AttitudeAngles{30, 10, -5}));
  EXPECT_EQ(&DeviceAttitude(), &device);
}

}  // namespace
}  // namespace platform
