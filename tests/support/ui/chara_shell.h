// CharaShell: the canvas shell over the handful of characters of CharaWorld, touched as a player touches it.
#pragma once

#include "engine/platform/input.h"
#include "engine/ui/hit_test.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"

class CharaShell : public CharaWorld {
 protected:
  // The tables as the test has them, then the shell.
  void BuildShell() {
    BuildTables();
    InstallShell();
  }
  // Then lets whatever the tap has started run for that many frames.
  void Tap(const Node& node, int frames = 15) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(frames);
  }
};
