// WindowPlace: what a shared window is made from, and where it lies among the shell's panels.
#pragma once

#include <string>
#include <vector>

#include "ui/shell/shared_windows.h"

struct WindowPlace {
  // kPanel is an empty node that covers its parent; with kParent the controller sits on the parent itself.
  enum class Source { kBuiltIn, kAsset, kPanel, kParent };

  Source source = Source::kPanel;
  WindowId parent = WindowId::None;
  std::string path;
  // Empty keeps the instance's.
  std::string name;
  // It goes just below the lowest of these, or else just above the highest of those, which wins. Windows that have not
  // been made do not count, and without any it is the last.
  std::vector<WindowId> below;
  std::vector<WindowId> above;
  // Moved just above it.
  WindowId lifts = WindowId::None;
  bool safeArea = false;
  // Once it has been set up.
  bool hidden = false;
};

// Throws for one of the shell's own panels.
const WindowPlace& PlaceOf(WindowId id);
