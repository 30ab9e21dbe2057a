// ServedShell: the canvas shell over the sample content as a server hands it out, for the screens that load their
// parts and pictures from it. The served content brings the asset managers, which the shell then takes for its own;
// a ShellTest that serves content itself shares its managers with it instead.
#pragma once

#include "engine/platform/input.h"
#include "engine/ui/hit_test.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/data/data_test.h"
#include "tests/support/ui/shell_test.h"

// `World` is the data world below: DataTest, or one that fills it, such as CharaWorld.
template <class World = DataTest>
class ServedShell : public World {
 protected:
  ServedShell() {
    served.Start(this->clock);
    InstallShell();
    this->RunFrames();
  }

  // Then lets whatever the tap has started run for that many frames.
  void Tap(const Node& node, int frames = 15) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    this->RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    this->RunFrames(frames);
  }

  ServedAssets served;
};
