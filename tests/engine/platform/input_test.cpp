/*
 * Queues touches, keys and text between frames and checks in which frame each of them shows, then
 * how the game's screen is fitted into a window. Events go into the shared Input and are spread
 * over as many frames as it takes to keep each one visible and in order, so tests run frames until
 * the queue is empty.
 */
#include "engine/platform/input.h"

#include "engine/platform/screen.h"
#include "tests/support/engine/scene/world_test.h"

namespace platform {
namespace {

class InputTest : public WorldTest {
 protected:
  // The touches of each frame, up to the first frame with nothing left to happen.
  std::string Play() {
    std::string seen;
    // At least one frame runs, so an empty queue gives "| ".
    do {
      RunFrames();
      for (const Touch& touch : input.Touches())
        seen += fmt::format("{}{}@{} ", touch.phase, touch.id, touch.position.x);
      seen += "| ";
    } while (input.HasQueuedEvents());
    return seen;
  }

  Input& input = Input::Current();
};

TEST_F(InputTest, TwoClicksBetweenFramesAreBothSeen) {
  for (const float x : {10.0F, 20.0F}) {
    input.PressTouch({x, 0});
    input.ReleaseTouch({x, 0});
  }
  EXPECT_TRUE(Input::Current().Touches().empty());
  // A finger shows one phase a frame, so the four events take four frames.
  EXPECT_EQ(Play(), "Began0@10 | Ended0@10 | Began0@20 | Ended0@20 | ");
  EXPECT_EQ(Play(), "| ");
}

TEST_F(InputTest, AHeldMouseIsStationaryAndItsMovesAddUp) {
  input.MoveTouch({5, 5});
  EXPECT_EQ(Play(), "| ");
  EXPECT_EQ(input.PointerPosition(), Vec2(5, 5));
  input.PressTouch({10, 0});
  input.MoveTouch({15, 0});
  input.MoveTouch({30, 0});
  EXPECT_EQ(Play(), "Began0@10 | Moved0@30 | ");
  // Both moves fall into one frame and are measured from the press: 30 - 10 = 20.
  EXPECT_EQ(input.Touches().at(0).delta, Vec2(20, 0));
  EXPECT_EQ(Play(), "Stationary0@30 | ");
  input.CancelAll();
  // The finger is already cancelled, so its later release shows nothing.
  input.ReleaseTouch({30, 0});
  EXPECT_EQ(Play(), "Canceled0@30 | ");
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
  input.PressTouch({1, 0}, 1);
  input.PressTouch({2, 0}, 2);
  input.ReleaseTouch({2, 0}, 2);
  EXPECT_EQ(Play(), "Began1@1 Began2@2 | Stationary1@1 Ended2@2 | ");
  input.multiTouchEnabled = false;
  input.PressTouch({2, 0}, 2);
  // The press was ignored, and so is the move that follows it.
  input.MoveTouch({3, 0}, 2);
  EXPECT_EQ(Play(), "Stationary1@1 | ");
}

TEST_F(InputTest, TextAndKeysKeepTheirOrder) {
  input.Type("unheard");
  RunFrames();
  std::string seen = input.TypedText();
  input.BeginTextEntry({});
  input.Compose("ㄋ");
  RunFrames();
  EXPECT_EQ(input.Composition(), "ㄋ");
  input.Type("你");
  input.PressKey(Key::Backspace);
  // A press without a release between is a repeat and counts again, hence the two "<" below.
  input.PressKey(Key::Backspace);
  input.ReleaseKey(Key::Backspace);
  input.Type("好");
  while (input.HasQueuedEvents()) {
    RunFrames();
    seen += input.TypedText() + (input.WasPressed(Key::Backspace) ? "<" : "");
  }
  EXPECT_EQ(seen, "你<<好");
  EXPECT_EQ(input.Composition(), "");
  EXPECT_FALSE(input.IsHeld(Key::Backspace));
}

TEST_F(InputTest, TheScreenIsFittedIntoTheWindow) {
  Screen& screen = Screen::Current();
  screen.SetWindowPixels({2560, 1600});
  EXPECT_EQ(screen.Size(), Vec2Int(1280, 720));
  // The width allows a scale of 2 and the height 2.22, so the smaller is taken. The picture is
  // 1440 high, and the 160 left over are split into 80 on each side.
  EXPECT_EQ(screen.Viewport(), (Rect{0, 80, 2560, 1440}));
  EXPECT_EQ(screen.PixelScale(), 2);
  // The window counts y downwards and the screen upwards, so the picture's top edge is 720.
  EXPECT_EQ(screen.FromWindow({200, 80}), Vec2(100, 720));
  EXPECT_EQ(screen.ToWindow({100, 720}), Vec2(200, 80));

  screen.SetResolution(640, 360);
  EXPECT_EQ(screen.PixelSize(), Vec2Int(1280, 720));
  screen.SetOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(screen.Size(), Vec2Int(360, 640));
  // Turned upright the scale is 1600 / 640 = 2.5, the width 900, and each side keeps (2560 - 900)
  // / 2 = 830.
  EXPECT_EQ(screen.Viewport(), (Rect{830, 0, 900, 1600}));
  screen.SetOrientation(ScreenOrientation::AutoRotation);
  EXPECT_EQ(screen.Orientation(), ScreenOrientation::LandscapeLeft);
}

}  // namespace
}  // namespace platform
