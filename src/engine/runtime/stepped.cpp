#include "engine/runtime/stepped.h"

#include "engine/base/random.h"
#include "engine/platform/http.h"
#include "engine/render/display.h"

namespace runtime {

SteppedApplication::SteppedApplication(const Options& options, DateTime utcStart, std::uint64_t seed)
    : clock_(utcStart), application_(options) {
  SeedGameRandom(seed);
  platform::Http::Current().patience = kPatience;
}

void SteppedApplication::Step() {
  clock_.AdvanceFrame();
  application_.RunFrame();
  // With no window to fit into, the device turns with the screen.
  platform::Screen& screen = platform::Screen::Current();
  const Vec2Int size = screen.NativeSize();
  screen.SetWindowPixels(screen.IsPortrait() ? Vec2Int(size.y, size.x) : size);
}

void SteppedApplication::StepAndSavePicture(const std::filesystem::path& file) {
  application_.AimDisplay();
  Step();
  gfx::Display::Get().SavePng(file);
  gfx::Display::Get().ClearTarget();
}

}  // namespace runtime
