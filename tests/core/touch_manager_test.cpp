/*
 * Plays made-up touches to the touch manager and compares the letters that its actions leave
 * behind. Note makes an action that appends one letter to heard, and Stroke presses, waits,
 * releases, waits again and hands back what was heard, so that both the kind and the order of
 * reports show in one string. The manager sees touches only as frames run, so each change of the
 * input is followed by RunFrames.
 */
#include "core/touch/touch_manager.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using ORVFW::Touch::Info;
using ORVFW::Touch::Manager;
using platform::ScreenOrientation;

const Vec2 kSpot(400, 300);

class TouchManagerTest : public WorldTest {
 protected:
  TouchManagerTest() { Node::Create("Root").Add<Manager>(); }

  // The action keeps a pointer to the fixture and writes to its heard, so it may only be called
  // while the test lives.
  Manager::SingleAction Note(char letter) {
    return Unowned([this, letter](const Info&) { heard += letter; });
  }
  // The release happens at kSpot + way with no move before it. heard is emptied on return, so
  // letters that come in after framesAfter frames show up in the next stroke's result.
  std::string Stroke(Vec2 way = {}, int framesDown = 1, int framesAfter = 1) {
    input.PressTouch(kSpot);
    RunFrames(framesDown);
    input.ReleaseTouch(kSpot + way);
    RunFrames(framesAfter);
    return std::exchange(heard, "");
  }

  platform::Input& input = platform::Input::Current();
  std::string heard;
};

TEST_F(TouchManagerTest, ATapIsQuickAndNear) {
  const Manager::SingleAction tap = Note('t');
  Manager::RegisterTap(tap);
  EXPECT_EQ(Stroke({11, -11}), "t");
  // 11 pixels still make a tap and 12 do not. Next, a press held for 12 frames is too long for
  // one.
  EXPECT_EQ(Stroke({12, 0}), "");
  EXPECT_EQ(Stroke({}, 12), "");
  input.PressTouch(kSpot);
  RunFrames();
  // A cancelled touch is no tap. Nothing empties heard here, so a letter wrongly noted would show
  // in the last Stroke, after the action is taken off.
  input.CancelAll();
  RunFrames(2);
  Manager::UnRegisterTap(tap);
  EXPECT_EQ(Stroke(), "");
}

TEST_F(TouchManagerTest, TheTapsToleranceGrowsWithTheScreenAndKeepsToItsShorterSide) {
  using enum ScreenOrientation;
  Manager::RegisterTap(Note('t'));
  const struct {
    Vec2Int size;
    ScreenOrientation orientation;
    Vec2 near;
    Vec2 far;
  } cases[] = {
      {{1920, 1080}, LandscapeLeft, {16.5F, -16.5F}, {17, 0}},
      {{1080, 1920}, Portrait, {-16.5F, 16.5F}, {0, 17}},
      // A square counts as wide: 11 pixels of 1280 across, and of 720 down.
      {{1000, 1000}, LandscapeLeft, {8.5F, 15}, {9, 0}},
  };
  platform::Screen& screen = platform::Screen::Current();
  for (const auto& [size, orientation, near, far] : cases) {
    SCOPED_TRACE(size.x);
    screen.SetOrientation(orientation);
    screen.SetResolution(size.x, size.y);
    EXPECT_EQ(Stroke(near), "t");
    EXPECT_EQ(Stroke(far), "");
  }
}

TEST_F(TouchManagerTest, ATapWaitsToSeeWhetherItIsADoubleTap) {
  Manager::RegisterTap(Note('t'));
  Manager::RegisterDoubleTap(Note('d'));
  // 20 frames outlast the wait for a second tap, so the single tap is reported. After 3 frames it
  // is still held back, and the next stroke completes the double tap, which is heard before the
  // tap.
  EXPECT_EQ(Stroke({}, 1, 20), "t");
  EXPECT_EQ(Stroke({}, 1, 3), "");
  EXPECT_EQ(Stroke({}, 1, 20), "dt");
}

TEST_F(TouchManagerTest, ALongPressRepeatsAfterASecond) {
  Manager::RegisterLongPress(Note('l'));
  // 29 frames are just under a second. Past it the report comes again and again while the finger
  // stays down, so 34 frames give at least three.
  EXPECT_EQ(Stroke({}, 29), "");
  EXPECT_THAT(Stroke({}, 34), testing::StartsWith("lll"));
}

TEST_F(TouchManagerTest, SwipesReportEachDirectionAndThenTheGeneralOne) {
  Manager::RegisterSwipeRight(Note('r'));
  Manager::RegisterSwipeLeft(Note('l'));
  Manager::RegisterSwipeUp(Note('u'));
  Manager::RegisterSwipe(Note('s'));
  // Up is positive y. A slanting stroke reports both of its directions before the general swipe.
  EXPECT_EQ(Stroke({60, 60}), "rus");
  EXPECT_EQ(Stroke({50, 0}), "rs");
  EXPECT_EQ(Stroke({-50, 0}), "");
  // No action is registered for down, yet the general swipe still hears the stroke.
  EXPECT_EQ(Stroke({0, -51}), "s");
  Manager::UnRegisterAll();
  EXPECT_EQ(Stroke({60, 60}), "");
}

TEST_F(TouchManagerTest, TwoFingersPinchAndTurn) {
  std::vector<float> pinches;
  std::vector<float> turns;
  Manager::RegisterStart(Note('s'));
  Manager::RegisterPinch(
      Unowned([&](const Info&, const Info&, float distance, float) { pinches.push_back(distance); }));
  Manager::RegisterRotation(Unowned([&](const Info&, const Info&, float, float turn) { turns.push_back(turn); }));
  input.PressTouch({0, 0}, 1);
  input.PressTouch({100, 0}, 2);
  RunFrames();
  for (const Vec2& place : {Vec2(120, 0), Vec2(120, 50)}) {
    input.MoveTouch(place, 2);
    RunFrames();
  }
  // The start is heard once, though two fingers came down.
  EXPECT_EQ(heard, "s");
  // Pinches are measured from the first distance of 100, not from the last frame: the distances
  // 120 and then 130 give 20 and 30.
  EXPECT_EQ(pinches, (std::vector<float>{20, 30}));
  // The turn is the cross product of the fingers' line before and after the move: 0 * 120 - 120 *
  // 50 = -6000. The first move runs along the line, so its product is 0 and nothing is reported.
  EXPECT_EQ(turns, std::vector<float>{-6000});
}

}  // namespace
