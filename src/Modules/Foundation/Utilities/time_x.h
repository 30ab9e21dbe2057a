// TimeX: the framework's own time, for any thread: a steady elapsed time, and a local time that follows the system's.
#pragma once

#include <cstdint>

#include "Modules/Foundation/Concurrency/concurrent.h"
#include "engine/base/date_time.h"

// Its threads outlive every world, so it reads the machine's clocks and never a stepped one.
namespace HX::TimeX {

struct DateTimeOffset {
  DateTime local;
  TimeSpan offset;
};

// Drifts toward the system's clock by at most a millisecond a second.
TimeSpan Elapsed();
DateTime StartTime();
DateTime Now();
DateTime UtcNow();
DateTimeOffset OffsetNow();

// The latest subscriber replaces the clock behind Now.
Foundation::Concurrency::Hook<DateTime()>& GetNow();
// About once a second, with how late the beat is and the timer's count of tasks in flight.
Foundation::Concurrency::Hook<void(TimeSpan, int)>& OnHeartbeat();

// The date-times are local.
DateTime ToUniversalTime(DateTime time);
DateTime ToLocalTime(DateTime utc);
std::int64_t ToUnixTimeSeconds(DateTime time);
std::int64_t ToUnixTimeMilliseconds(DateTime time);
std::int64_t ToUnixTimeNanoseconds(DateTime time);
DateTime FromUnixTimeSeconds(std::int64_t timestamp);
DateTime FromUnixTimeMilliseconds(std::int64_t timestamp);

}  // namespace HX::TimeX

namespace HX::Foundation::Utilities::DateTimeExtension {
// The digits yyyyMMddHHmmss0000.
std::int64_t ToNumber(DateTime time);
}  // namespace HX::Foundation::Utilities::DateTimeExtension
