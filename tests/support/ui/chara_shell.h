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
  // Every shown node under `root`, each cell, its frame and its badge, is scaled alike across and down.
  static void ExpectNothingStretched(const Node& root) {
    for (const Node* child : root.RawChildren()) {
      if (!child->IsActiveInHierarchy()) continue;
      EXPECT_FLOAT_EQ(child->LocalScale().x, child->LocalScale().y) << child->Name() << " under " << root.Name();
      ExpectNothingStretched(*child);
    }
  }
  // Steps an icon list's size button through its sizes, and checks the list's shown cells at each.
  void ExpectNothingStretchedAtEverySize(const Node& sizeButton, const Node& list, int sizes = 4) {
    for (int size = 0; size < sizes; ++size) {
      SCOPED_TRACE(testing::Message() << "after " << size << " taps on the size button");
      ExpectNothingStretched(list);
      Tap(sizeButton);
    }
  }
};
