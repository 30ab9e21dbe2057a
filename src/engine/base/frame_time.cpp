/*
 * Keeps real and scaled time in one shared state, which each BeginFrame advances by the time since
 * the one before.
 */
#include "engine/base/frame_time.h"

#include <algorithm>

#include "engine/base/clock.h"

FrameTime::State FrameTime::state_;

double FrameTime::Real() { return (Clock::Current().Elapsed() - TimeSpan{state_.originTicks}).TotalSeconds(); }

void FrameTime::SetScale(float scale) { state_.scale = scale > 0 ? std::min(scale, kMaxScale) : 0; }

void FrameTime::SetTargetRate(int framesPerSecond) { state_.targetRate = std::max(framesPerSecond, 1); }

// Puts the other fields back to their defaults, the scale and target rate included.
void FrameTime::Reset() { state_ = {.originTicks = Clock::Current().Elapsed().ticks}; }

void FrameTime::BeginFrame() {
  const double now = Real();
  ++state_.frame;
  state_.unscaledDelta = static_cast<float>(now - state_.unscaled);
  state_.unscaled = now;
  // The cap comes before the scale, so a long stall moves scaled time by at most kLongestStep *
  // scale, while unscaled time takes it in full.
  state_.delta = std::min(state_.unscaledDelta, kLongestStep) * state_.scale;
  state_.scaled += state_.delta;
}
