/*
 * Serves time from the machine, or from a SteppedClock that has put itself in its place. Current
 * reads one atomic pointer, which is null while no stepped clock lives. Each stepped clock puts
 * back the one it replaced when destroyed, so nested ones must go in reverse order of their
 * making.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <ctime>

#include "engine/base/frame_time.h"

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

class MachineClock final : public Clock {
 public:
  TimeSpan Elapsed() const override {
    // Setting the system time does not move the steady clock, unlike the one in UtcNow.
    return {std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now() - start_).count()};
  }

  DateTime UtcNow() const override {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
  }

  TimeSpan UtcOffset() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(local.tm_gmtoff);
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::atomic<const Clock*> injected = nullptr;

}  // namespace

const Clock& Clock::Machine() {
  // Never destroyed: worker threads may read it during the exit.
  static const Clock& machine = *new MachineClock;
  return machine;
}

const Clock& Clock::Current() {
  const Clock* clock = injected;
  return clock ? *clock : Machine();
}

// replaced_ is declared last, so the clock is published only once its other members are ready.
SteppedClock::SteppedClock(DateTime utcStart, TimeSpan utcOffset)
    : utcStart_(utcStart), utcOffset_(utcOffset), replaced_(injected.exchange(this)) {}

SteppedClock::~SteppedClock() { injected = replaced_; }

void SteppedClock::AdvanceFrame() {
  // Rounded up, so that thirty frames at 30 a second are not a hair short of a second.
  Advance({(kTicksPerSecond + FrameTime::TargetRate() - 1) / FrameTime::TargetRate()});
}
