// Clock: the one source of real time, replaceable so that a run can be stepped and repeated.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/base/date_time.h"

// Any thread may read a clock.
class Clock {
 public:
  virtual ~Clock() = default;

  // The machine's clock, unless a SteppedClock exists.
  static const Clock& Current();
  // For threads that outlive every world.
  static const Clock& Machine();

  // Time since the clock started; it never runs backward.
  virtual TimeSpan Elapsed() const = 0;
  virtual DateTime UtcNow() const = 0;
  // How far the device's zone lies ahead of UTC.
  virtual TimeSpan UtcOffset() const = 0;

  DateTime LocalNow() const { return UtcNow() + UtcOffset(); }
};

// A clock that moves only when told to. It is the current clock for as long as it lives.
class SteppedClock final : public Clock {
 public:
  explicit SteppedClock(DateTime utcStart, TimeSpan utcOffset = TimeSpan::FromHours(8));
  ~SteppedClock() override;

  void Advance(TimeSpan span) { elapsedTicks_ += span.ticks; }
  // Advances by one frame at the target frame rate.
  void AdvanceFrame();

  TimeSpan Elapsed() const override { return {elapsedTicks_}; }
  DateTime UtcNow() const override { return utcStart_ + Elapsed(); }
  TimeSpan UtcOffset() const override { return utcOffset_; }

 private:
  DateTime utcStart_;
  TimeSpan utcOffset_;
  std::atomic<std::int64_t> elapsedTicks_ = 0;
  const Clock* replaced_;
};
