// SteppedApplication: the application without a window or sound, on a clock that moves one frame at a time.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/base/clock.h"
#include "engine/platform/window.h"
#include "engine/render/picture.h"
#include "engine/runtime/application.h"

namespace runtime {

// Each frame waits for the transfers that are under way, so their answers come in the same frame in every run.
class SteppedApplication {
 public:
  // A server that is silent for this long has really stalled, even on a crowded machine.
  static constexpr std::chrono::seconds kPatience{30};

  // Only the frames that are pictured are drawn, or every frame is drawn into a window on the desktop and shown there,
  // as a player's game draws them: what wears out only in a long play drawn so is then seen.
  enum class Drawing : std::uint8_t { kPicturedFrames, kInWindow };

  // Throws, in a window, when there is no display.
  SteppedApplication(const Options& options, DateTime utcStart, std::uint64_t seed,
                     Drawing drawing = Drawing::kPicturedFrames);

  void Step();
  // Steps one frame with drawing, and gives its picture.
  gfx::Picture StepAndReadPicture();

 private:
  SteppedClock clock_;
  // It outlives the world, whose GL objects live in its context.
  std::optional<platform::Window> window_;
  Application application_;
};

}  // namespace runtime
