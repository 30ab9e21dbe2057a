// How a frame benchmark smooths the edges of meshes: with as many samples as its argument and nothing else, or as the
// display chooses for the device, which is what the game does.
#pragma once

#include <ctime>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/render/display.h"
#include "engine/render/handed_over.h"

enum class FrameSamples { kArgument, kChosen };

// Sets the display's target at 1280x720.
inline void AimDisplay(benchmark::State& state, FrameSamples samples) {
  gfx::Display& display = gfx::Display::Get();
  if (samples == FrameSamples::kArgument) {
    display.SetSamples(static_cast<int>(state.range()));
    display.SetEdgeSmoothing(false);
  }
  display.SetTarget({1280, 720});
  if (samples == FrameSamples::kChosen) {
    state.SetLabel(fmt::format("{} sample{}{}", display.Samples(), display.Samples() == 1 ? "" : "s",
                               display.SmoothsEdges() ? ", smoothed" : ""));
  }
}

// A frame is timed in milliseconds of real time, beside the CPU time of the whole process.
inline void TimedFrame(benchmark::internal::Benchmark* frame) {
  frame->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

// A frame with one sample a pixel, as the frame figures are compared.
inline void OneSample(benchmark::internal::Benchmark* frame) { TimedFrame(frame->ArgName("samples")->Arg(1)); }

// A frame with one sample a pixel and with four.
inline void OneAndFourSamples(benchmark::internal::Benchmark* frame) {
  TimedFrame(frame->ArgName("samples")->Arg(1)->Arg(4));
}

// Counts, for the frames timed while it lives, the processor time of the calling thread, which in software shades the
// vertices and sets up the triangles while other threads fill pixels, and the triangles and draws handed to the device.
class FrameWork {
 public:
  explicit FrameWork(benchmark::State& state)
      : state_(state),
        start_(ThreadSeconds()),
        triangles_(gfx::TrianglesHandedOver()),
        draws_(gfx::DrawsHandedOver()) {}
  FrameWork(const FrameWork&) = delete;
  FrameWork& operator=(const FrameWork&) = delete;
  ~FrameWork() {
    constexpr double kMilliseconds = 1e3;
    using benchmark::Counter;
    state_.counters["main_ms"] = Counter((ThreadSeconds() - start_) * kMilliseconds, Counter::kAvgIterations);
    state_.counters["triangles"] =
        Counter(static_cast<double>(gfx::TrianglesHandedOver() - triangles_), Counter::kAvgIterations);
    state_.counters["draws"] = Counter(static_cast<double>(gfx::DrawsHandedOver() - draws_), Counter::kAvgIterations);
  }

 private:
  static double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  }

  benchmark::State& state_;
  double start_;
  std::int64_t triangles_;
  std::int64_t draws_;
};
