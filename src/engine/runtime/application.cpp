#include "engine/runtime/application.h"

#include <malloc.h>

#include "engine/audio/mixer.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/render/display.h"

namespace runtime {
namespace {

constexpr double kSaveInterval = 1;
// Pictures, sounds and the software renderer's targets are large blocks that come and go with the screens. From this
// size on they are always mapped on their own and given back whole when freed. Left to itself, the allocator raises
// that size once such a block is freed and carves later ones out of the heap, which then grows by the holes they
// leave: some 10 to 20 MB over a few hundred changes of scene. Fixing it also keeps the size from which the free
// top of a heap goes back to the system at its least (128 KB), where the allocator would raise that too, up to 64 MB:
// the heaps of the threads that laid out a long page would hold their tops long after (docs/start-up.md).
constexpr int kOwnMappingFrom = 512 * 1024;
constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

}  // namespace

Vec2Int ParseSize(std::string_view text) {
  const std::vector<std::string> sides = Split(text, "x");
  const Vec2Int size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  if (sides.size() != 2 || glm::clamp(size, kShortestSide, kLongestSide) != size) {
    Fail("\"{}\" is not a size such as 1280x720", text);
  }
  return size;
}

void SetUpAllocator() { mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom); }

Application::Application(const Options& options) {
  SetUpAllocator();
  platform::Settings& settings = platform::Settings::Current();
  if (!options.settingsFile.empty()) settings.OverrideFromFile(options.settingsFile);
  if (!options.server.empty()) settings.SetServer(options.server);
  settings.CheckAll();

  platform::Folders& folders = platform::Folders::Current();
  if (options.dataFolder.empty()) {
    folders.UseUserFolders(platform::SettingsOf<platform::ApplicationSettings>().folder);
  } else {
    folders.MoveTo(options.dataFolder);
  }
  platform::Preferences::Current().Open(folders.Data() / "preferences.json");
  platform::Device::Current().launchArguments = options.launchArguments;
  platform::Screen::Current().SetNativeSize(options.size);
}

Application::~Application() {
  world_.Quit();
  // What the nodes store as they go must still be saved.
  for (const Ref<Node>& root : world_.Roots() | std::views::reverse) {
    if (root) root->DestroyNow();
  }
  SavePreferences();
}

void Application::RunFrame() {
  audio::Mixer::Current().SetPaused(world_.IsPaused());
  if (world_.IsPaused()) return SavePreferences();
  world_.RunFrame();
  if (FrameTime::Unscaled() >= nextSave_) SavePreferences();
}

void Application::AimDisplay() {
  const platform::Screen& screen = platform::Screen::Current();
  gfx::Display& display = gfx::Display::Get();
  if (plainSamples_ > 0) display.SetSamples(plainSamples_ * std::max(screen.antiAliasing, 1));
  display.SetTarget(screen.PixelSize());
  // The first target has chosen what the device can afford.
  if (plainSamples_ == 0) plainSamples_ = display.Samples();
}

void Application::SavePreferences() {
  nextSave_ = FrameTime::Unscaled() + kSaveInterval;
  // A disk that refuses them is the shell's to tell the player of.
  platform::Preferences::Current().TrySave();
}

}  // namespace runtime
