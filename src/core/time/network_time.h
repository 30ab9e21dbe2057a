// The framework's own clock: the server's time, estimated as the median of recent answers. Screens use TimeManager.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/log/verbose.h"
#include "core/singleton.h"

// Server times are milliseconds since 1970 in UTC; intervals and readings of the stopwatch are seconds.
namespace ORVFW::Common::Time {

struct Verbose : Common::Verbose<Verbose> {};

// CST is the game's UTC+8 wall clock, and Local the device's zone.
NAMED_ENUM(TimeLocale, Default = -1, CST, GMT, Local);

namespace UnixTime {
TimeLocale& defaultLocale();
// `locale` is the one that the date-time is in.
std::int64_t ConvertUnixTime(DateTime dateTime, TimeLocale locale = TimeLocale::Local);
DateTime ConvertDateTime(std::int64_t unixTime, TimeLocale locale = TimeLocale::Default);
// Empty for a time below 1.
std::string ConvertDateTimeString(std::int64_t unixTime, std::string_view format,
                                  TimeLocale locale = TimeLocale::Default);
}  // namespace UnixTime

class NetworkTime {
 public:
  static constexpr std::size_t NUM_INFOS = 5;

  bool available() const { return !infos_.empty(); }
  std::int64_t clientTime() const { return leadResponseTimeInfo_.Estimate(); }
  std::int64_t clientUnixTime() const { return clientTime() / 1000; }
  void AddResponseTime(std::int64_t serverTime, float responseInterval, float accesstimeSinceStartup);

 private:
  struct ResponseTimeInfo {
    std::int64_t Estimate() const;

    std::int64_t serverTime = 0;
    float responseInterval = 0;
    float accesstimeSinceStartup = 0;
  };

  std::vector<ResponseTimeInfo> infos_;
  ResponseTimeInfo leadResponseTimeInfo_;
};

class Manager : public Singleton<Manager> {
 public:
  // As read at the start of this frame.
  static float realtimeSinceStartup() { return Instance()->realtimeSinceStartup_; }
  static std::int64_t frameCountSinceStartup() { return Instance()->frameCountSinceStartup_; }
  static std::int64_t clientTime() { return Instance()->networkTime_.clientTime(); }
  static std::int64_t clientUnixTime() { return Instance()->networkTime_.clientUnixTime(); }
  static DateTime GetDateTime() { return UnixTime::ConvertDateTime(clientTime()); }
  static void AddResponseTime(std::int64_t serverTime, float responceTime,
                              float accesstimeSinceStartup = realtimeSinceStartup()) {
    Instance()->networkTime_.AddResponseTime(serverTime, responceTime, accesstimeSinceStartup);
  }

  void Update() override;

 private:
  void OnSingletonAwake() override;

  NetworkTime networkTime_;
  double stopwatchStart_ = 0;
  float realtimeSinceStartup_ = 0;
  std::int64_t frameCountSinceStartup_ = 0;
};

}  // namespace ORVFW::Common::Time
