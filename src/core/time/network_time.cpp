/*
 * Converts between date-times and server milliseconds, and estimates the server's present time
 * from its answers. Both directions of conversion start from the same epoch for a zone, so they
 * undo each other as long as both use that zone. AddResponseTime picks the answer that leads, and
 * each later reading of the time ages that answer by the stopwatch, which Manager::Update moves on
 * once a frame.
 */
#include "core/time/network_time.h"

#include "core/prj_util.h"
#include "engine/base/clock.h"
#include "engine/base/collections.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/scene/world.h"

namespace ORVFW::Common::Time {
namespace {

struct LocaleSetting {
  TimeLocale defaultLocale = TimeLocale::CST;
};

// What the clocks of that zone showed at the epoch.
DateTime EpochIn(TimeLocale locale) {
  // Resolved first, so that the zones below are compared with a real choice. A stored default that
  // is itself Default ends at the CST base.
  if (locale == TimeLocale::Default) locale = UnixTime::defaultLocale();
  if (locale == TimeLocale::GMT) return DateTime::UnixEpoch();
  return locale == TimeLocale::Local ? DateTime::UnixEpoch() + Clock::Current().UtcOffset()
                                     : PrjUtil::CONVERT_BASE_TIME;
}

}  // namespace

TimeLocale& UnixTime::defaultLocale() { return World::System<LocaleSetting>().defaultLocale; }

std::int64_t UnixTime::ConvertUnixTime(DateTime dateTime, TimeLocale locale) {
  return (dateTime - EpochIn(locale)).ticks / kTicksPerMillisecond;
}

DateTime UnixTime::ConvertDateTime(std::int64_t unixTime, TimeLocale locale) {
  return EpochIn(locale) + TimeSpan::FromMilliseconds(unixTime);
}

std::string UnixTime::ConvertDateTimeString(std::int64_t unixTime, std::string_view format, TimeLocale locale) {
  return unixTime < 1 ? "" : ConvertDateTime(unixTime, locale).Format(format);
}

std::int64_t NetworkTime::ResponseTimeInfo::Estimate() const {
  // The server is taken to have stamped its answer half-way through the exchange.
  const float age = responseInterval * 0.5F + (Manager::realtimeSinceStartup() - accesstimeSinceStartup);
  // An answer that took 0.2 s and was noted at 10 s is, at 13 s, 0.1 + 3 = 3.1 s old, so 3100 ms
  // are added.
  return serverTime + TruncateToInt<std::int64_t>(age * 1000);
}

void NetworkTime::AddResponseTime(std::int64_t serverTime, float responseInterval, float accesstimeSinceStartup) {
  infos_.push_back({serverTime, responseInterval, accesstimeSinceStartup});
  SortBy(infos_, &ResponseTimeInfo::Estimate);
  // The seventh answer drops both ends of the sorted list and leaves five, so a single outlier
  // can't lead.
  if (infos_.size() >= NUM_INFOS + 2) {
    infos_.pop_back();
    infos_.erase(infos_.begin());
  }
  leadResponseTimeInfo_ = infos_[infos_.size() / 2];
}

void Manager::OnSingletonAwake() { stopwatchStart_ = FrameTime::Real(); }

void Manager::Update() {
  realtimeSinceStartup_ = static_cast<float>(FrameTime::Real() - stopwatchStart_);
  ++frameCountSinceStartup_;
}

}  // namespace ORVFW::Common::Time
