// VirtualDisplay: an X server of a test's own, whose screen the test can read, and the tools that work its windows.
#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

#include "engine/render/picture.h"
#include "tests/support/temporary_folder.h"

class VirtualDisplay {
 public:
  static constexpr Vec2Int kScreenSize{1920, 1200};

  // Points DISPLAY at the new server, and keeps sound away from any device.
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  // What the screen shows of `size` from `corner`, which counts from its top left. Rows run from the bottom up.
  gfx::Picture Read(Vec2Int corner, Vec2Int size) const;

 private:
  TemporaryFolder screens_;
  FILE* server_;
  pid_t id_ = 0;
};

// Runs xdotool with the window of this title as %1, and tells whether it succeeded.
bool Xdotool(const std::string& title, const std::string& commands);

// Closing a window unloads the graphics driver, and the leak check would take what its globals held for lost.
void KeepLibrariesLoaded();
