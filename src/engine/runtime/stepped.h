// SteppedApplication: the application without a window or sound, on a clock that moves one frame at a time.
#pragma once

#include <chrono>
#include <filesystem>

#include "engine/base/clock.h"
#include "engine/runtime/application.h"

namespace runtime {

// Each frame waits for the transfers that are under way, so their answers come in the same frame in every run.
class SteppedApplication {
 public:
  // A server that is silent for this long has really stalled, even on a crowded machine.
  static constexpr std::chrono::seconds kPatience{30};

  SteppedApplication(const Options& options, DateTime utcStart, std::uint64_t seed);

  void Step();
  // Steps one frame with drawing, and saves it as a PNG file.
  void StepAndSavePicture(const std::filesystem::path& file);

 private:
  SteppedClock clock_;
  Application application_;
};

}  // namespace runtime
