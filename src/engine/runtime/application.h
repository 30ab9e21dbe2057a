// Application: a world with its settings and stored state, from the program's start to its end.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/scene/world.h"

namespace runtime {

struct Options {
  // Both override config/settings.yaml, unless they are empty.
  std::filesystem::path settingsFile;
  std::string server;
  // Holds every file of the game; when it is empty the user's own folders do.
  std::filesystem::path dataFolder;
  Vec2Int size = platform::kDefaultScreenSize;
  std::vector<std::string> launchArguments;
};

// Reads "1280x720". Throws for anything else.
Vec2Int ParseSize(std::string_view text);

// How the allocator maps and gives back large blocks, as every program that runs the game's frames has it (the game,
// the driver and the bench), set at the program's start. An Application sets it itself.
void SetUpAllocator();

class Application {
 public:
  // Throws for a setting or a folder that will not do.
  explicit Application(const Options& options);
  // Tells the game that it quits, and saves.
  ~Application();

  void RunFrame();
  // Has the frames draw, at the screen's present size and quality.
  void AimDisplay();

 private:
  void SavePreferences();

  World world_;
  double nextSave_ = 0;
  int plainSamples_ = 0;
};

}  // namespace runtime
