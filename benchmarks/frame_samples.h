// How a frame benchmark smooths the edges of meshes: with as many samples as its argument and nothing else, or as the
// display chooses for the device, which is what the game does.
#pragma once

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/render/display.h"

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
