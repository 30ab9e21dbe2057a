#include "engine/runtime/stepped.h"

#include "engine/base/random.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"
#include "engine/render/display.h"

namespace runtime {

SteppedApplication::SteppedApplication(const Options& options, DateTime utcStart, std::uint64_t seed, Drawing drawing)
    : clock_(utcStart), application_(options) {
  SeedGameRandom(seed);
  platform::Http::Current().patience = kPatience;
  if (drawing != Drawing::kInWindow) return;
  // After the settings have been checked, as the player's game opens it.
  window_.emplace(options.size);
  window_->Attach(platform::SettingsOf<platform::ApplicationSettings>().title);
}

void SteppedApplication::Step() {
  clock_.AdvanceFrame();
  if (window_) application_.AimDisplay();
  application_.RunFrame();
  // With no window to fit into, the device turns with the screen; a window keeps the size that it was opened at, since
  // the script's taps are places on that screen.
  platform::Screen& screen = platform::Screen::Current();
  const Vec2Int size = screen.NativeSize();
  screen.SetWindowPixels(screen.IsPortrait() ? Vec2Int(size.y, size.x) : size);
  if (!window_ || World::Current().IsPaused()) return;
  const Rect viewport = screen.Viewport();
  gfx::Display::Get().Present({viewport.Min(), viewport.Size()});
  window_->Present();
  // Only what the desktop tells the window, such as its closing: nobody moves a mouse over it.
  window_->Poll();
}

gfx::Picture SteppedApplication::StepAndReadPicture() {
  application_.AimDisplay();
  Step();
  gfx::Picture picture = gfx::Display::Get().ReadPicture();
  if (!window_) gfx::Display::Get().ClearTarget();
  return picture;
}

}  // namespace runtime
