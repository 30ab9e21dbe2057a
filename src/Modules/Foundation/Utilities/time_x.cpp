/*
 * Derives a steady elapsed time and a local time from the machine's clocks. Elapsed is the running
 * time since first use plus a small correction, and Now adds a start time to it unless a
 * subscriber to GetNow takes over. A heartbeat on the accurate timer compares the result with the
 * system's clock, adjusts both the correction and that start time, and then schedules the next
 * beat.
 */
#include "Modules/Foundation/Utilities/time_x.h"

#include <ctime>

#include "Modules/Foundation/Utilities/accurate_timer.h"
#include "engine/base/clock.h"
#include "engine/base/scope_guard.h"

namespace HX::TimeX {
namespace {

using Foundation::Concurrency::Hook;
namespace AccurateTimer = Foundation::Utilities::AccurateTimer;

constexpr int kFirstHeartbeatDelay = 10'000;
constexpr int kHeartbeatPeriod = 1000;
constexpr TimeSpan kAdjustStep = TimeSpan::FromMilliseconds(1);

struct State {
  const TimeSpan origin = Clock::Machine().Elapsed();
  const DateTime startTime = Clock::Machine().LocalNow();
  // The local time at which Elapsed was zero.
  std::atomic<std::int64_t> startTicks = startTime.ticks;
  // The sum of the heartbeat's corrections, which may be negative.
  std::atomic<std::int64_t> adjustTicks = 0;
  Foundation::Concurrency::ConcurrentBoolIndicator beating;
  Hook<DateTime()> getNow;
  Hook<void(TimeSpan, int)> onHeartbeat;
};

void ScheduleHeartbeat(TimeSpan lastElapsed);

// Schedule reads Elapsed and so enters here again; the flag is set by then, which ends the
// recursion.
State& Started() {
  auto& state = Foundation::Concurrency::Immortal<State>();
  // Not in the constructor: the timer reads this clock.
  if (!state.beating.CheckAndToggle())
    AccurateTimer::Schedule([] { ScheduleHeartbeat(Elapsed()); }, kFirstHeartbeatDelay);
  return state;
}

void Heartbeat(TimeSpan lastElapsed) {
  State& state = Started();
  const DateTime system = Clock::Machine().LocalNow();
  // Measured from the fixed start time. If the system is 5 ms ahead, this beat adds 1 ms to the
  // correction; a drift of up to 1 ms changes nothing.
  const TimeSpan drift = system - (state.startTime + Elapsed());
  if (std::abs(drift.ticks) > kAdjustStep.ticks) state.adjustTicks += (drift.ticks > 0 ? 1 : -1) * kAdjustStep.ticks;
  const TimeSpan elapsed = Elapsed();
  // Uses the elapsed time after the correction, so that Now agrees with the system at once. If the
  // system's clock is set an hour ahead, Now jumps by the hour while Elapsed gains 1 ms.
  state.startTicks = (system - elapsed).ticks;
  // Runs on leaving the function, even by an exception, so the heartbeat goes on. The time that
  // subscribers take counts toward the lateness of the next beat.
  const ScopeGuard next([elapsed] { ScheduleHeartbeat(elapsed); });
  // Beats 1020 ms apart report 20 ms.
  state.onHeartbeat(elapsed - lastElapsed - TimeSpan::FromMilliseconds(kHeartbeatPeriod),
                    AccurateTimer::ConcurrentTaskCount());
}

void ScheduleHeartbeat(TimeSpan lastElapsed) {
  AccurateTimer::Schedule([lastElapsed] { Heartbeat(lastElapsed); }, kHeartbeatPeriod);
}

TimeSpan ZoneOffsetAt(DateTime utc) {
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks / kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan::FromSeconds(local.tm_gmtoff);
}

}  // namespace

TimeSpan Elapsed() {
  const State& state = Started();
  return Clock::Machine().Elapsed() - state.origin + TimeSpan{state.adjustTicks};
}

DateTime StartTime() { return Started().startTime; }

DateTime Now() {
  const auto replacements = GetNow().Snapshot();
  return replacements.empty() ? DateTime{Started().startTicks} + Elapsed() : replacements.rbegin()->second();
}

DateTime UtcNow() { return ToUniversalTime(Now()); }

DateTimeOffset OffsetNow() {
  const DateTime now = Now();
  return {now, now - ToUniversalTime(now)};
}

Hook<DateTime()>& GetNow() { return Started().getNow; }
Hook<void(TimeSpan, int)>& OnHeartbeat() { return Started().onHeartbeat; }

// The offset depends on the UTC time that is being sought, so the inner call makes a first guess
// by reading the local time as UTC. Where UTC+1 becomes UTC+2 at 01:00 UTC, local 01:30 first gets
// two hours, giving 23:30; the offset there is one hour, and the result is 00:30.
DateTime ToUniversalTime(DateTime time) { return time - ZoneOffsetAt(time - ZoneOffsetAt(time)); }
DateTime ToLocalTime(DateTime utc) { return utc + ZoneOffsetAt(utc); }

std::int64_t ToUnixTimeSeconds(DateTime time) {
  return ToUniversalTime(time).ticks / kTicksPerSecond - DateTime::UnixEpoch().ticks / kTicksPerSecond;
}

std::int64_t ToUnixTimeMilliseconds(DateTime time) {
  return ToUniversalTime(time).ticks / kTicksPerMillisecond - DateTime::UnixEpoch().ticks / kTicksPerMillisecond;
}

// Has the precision of a millisecond: the last six digits are zeros.
std::int64_t ToUnixTimeNanoseconds(DateTime time) { return ToUnixTimeMilliseconds(time) * 1'000'000; }

DateTime FromUnixTimeSeconds(std::int64_t timestamp) {
  return ToLocalTime(DateTime::UnixEpoch().AddSeconds(timestamp));
}

DateTime FromUnixTimeMilliseconds(std::int64_t timestamp) {
  return ToLocalTime(DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(timestamp));
}

}  // namespace HX::TimeX

std::int64_t HX::Foundation::Utilities::DateTimeExtension::ToNumber(DateTime time) {
  // Eighteen digits fit into 64 signed bits.
  return std::stoll(time.Format("yyyyMMddHHmmss0000"));
}
