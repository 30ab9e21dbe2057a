#include "engine/runtime/windowed.h"

#include <chrono>
#include <random>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/base/frame_time.h"
#include "engine/base/random.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/platform/window.h"
#include "engine/render/display.h"

namespace runtime {
namespace {

// Holds the loop to the target frame rate. Time that a slow frame lost is not made up.
class Pacer {
 public:
  void WaitForNextFrame() {
    due_ = std::max(due_ + std::chrono::nanoseconds(std::chrono::seconds(1)) / FrameTime::TargetRate(),
                    std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due_);
  }

 private:
  std::chrono::steady_clock::time_point due_;
};

}  // namespace

void RunInWindow(const Options& options, void (*start)()) {
  // Opened after the settings have been checked, and closed after the world has gone.
  std::optional<platform::Window> window;
  Application application(options);
  window.emplace(options.size);
  window->Attach(platform::SettingsOf<platform::ApplicationSettings>().title);
  audio::Mixer::Current().SetOutput(audio::OpenSoundDevice());
  SeedGameRandom(std::random_device()());
  start();

  Pacer pacer;
  for (const World& world = World::Current(); !world.IsQuitRequested(); window->Poll()) {
    application.AimDisplay();
    application.RunFrame();
    if (world.IsPaused()) continue;
    const Rect viewport = platform::Screen::Current().Viewport();
    gfx::Display::Get().Present({viewport.Min(), viewport.Size()});
    window->Present();
    pacer.WaitForNextFrame();
  }
}

}  // namespace runtime
