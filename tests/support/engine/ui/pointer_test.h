// PointerTest: a world whose UI is played through real touches.
#pragma once

#include "engine/platform/input.h"
#include "engine/ui/hit_test.h"
#include "tests/support/engine/scene/world_test.h"

// Feeds touches and keys to the current platform input and runs frames after each, so the world
// has had a frame to act on the event when a helper returns.
class PointerTest : public WorldTest {
 protected:
  static platform::Input& GetInput() { return platform::Input::Current(); }
  static Vec2 CentreOf(const Node& node) { return ui::ScreenRect(node).Center(); }

  void Press(Vec2 point) {
    GetInput().PressTouch(point);
    RunFrames();
  }
  void Move(Vec2 point) {
    GetInput().MoveTouch(point);
    RunFrames();
  }
  void Release(Vec2 point) {
    GetInput().ReleaseTouch(point);
    RunFrames();
  }
  void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }
  void Tap(const Node& node) { Tap(CentreOf(node)); }
  // Leaves the pointer down.
  void Pull(Vec2 from, Vec2 to, int frames = 10) {
    Press(from);
    // Counts from 1 so that the last move lands on `to`: with 10 frames the first goes a tenth of
    // the way.
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
  void Stroke(platform::Key key) {
    // Both come before the same frame, whereas Tap runs one between press and release.
    GetInput().PressKey(key);
    GetInput().ReleaseKey(key);
    RunFrames(2);
  }
};
