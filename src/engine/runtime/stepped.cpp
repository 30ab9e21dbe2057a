#include "engine/runtime/stepped.h"

#include "engine/base/random.h"
#include "engine/platform/http.h"
#include "engine/render/display.h"

namespace runtime {
namespace {

// A server that is silent for this long has really stalled, even on a crowded machine.
constexpr std::chrono::seconds kPatience(30);

}  // namespace

SteppedApplication::SteppedApplication(const Options& options, DateTime utcStart, std::uint64_t seed)
    : clock_(utcStart), application_(options) {
  SeedGameRandom(seed);
  platform::Http::Current().patience = kPatience;
}

void SteppedApplication::Step() {
  clock_.AdvanceFrame();
  application_.RunFrame();
}

void SteppedApplication::StepAndSavePicture(const std::filesystem::path& file) {
  application_.AimDisplay();
  Step();
  gfx::Display::Get().SavePng(file);
  gfx::Display::Get().ClearTarget();
}

}  // namespace runtime
