// TimeManager: the game's clock, set by the server, with the time scale, period ends and texts for spans of time.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "core/singleton.h"
#include "engine/base/date_time.h"

// The static operations work without the component; it adds the frame average and the resynchronisation.
class TimeManager : public ORVFW::Common::Singleton<TimeManager> {
 public:
  MEMBER_ENUM(Format, yyyyMMdd, yyyyMMdd_hhmm, yyyyMMdd_hhmmss);
  static constexpr int DEF_FRAME_RATE = 30;

  // What the clock asks of the data root.
  struct Server {
    virtual ~Server() = default;
    // The answer ends in SetServerStartTime.
    virtual void RequestDownloadServerTime() {}
  };

  // The UTC+8 wall clock, in whole seconds from the last server time. The device's date has no part in it.
  static DateTime Now();
  // The device's local time.
  static DateTime SystemNow();
  // In server milliseconds.
  static void SetServerStartTime(std::int64_t startTime);
  // Whether a return from the background asks the server for its time.
  static bool EnableTimeCmd();
  static void SetEnableTimeCmd(bool enable);

  static float DeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static bool Pause();
  static void SetPause(bool pause);
  static float NowFPS();
  // The mean length of the frames of the last second.
  static float AverageTime();
  static float AveFPS();

  static constexpr std::int64_t Second2Tick(std::int64_t second) { return second * kTicksPerSecond; }

  // The last second of the day, of the week (which ends on Sunday) and of the month.
  static DateTime GetTerminalTimeByDay(DateTime dt, int addHours = 0);
  static DateTime GetTerminalTimeByWeek(DateTime dt);
  static DateTime GetTerminalTimeByMonth(DateTime dt);

  static std::string MakeTimeSpanText(DateTime from, DateTime to);
  static std::string MakeTimeResidueText(DateTime from, DateTime to, bool dispSecond = false,
                                         bool dispDayDetail = true);
  static std::string FormattedTime(DateTime dateTime, Format format);

  // The server counts from Monday 1 to Sunday 7. Any other number is Monday.
  static DayOfWeek ConvertDayOfWeekByServer2Client(int serverDayOfWeek);
  static int ConvertDayOfWeekByClient2Server(DayOfWeek dayOfWeek);

  void Update() override;
  void OnPause(bool paused) override;

 private:
  void OnSingletonAwake() override;

  std::deque<float> fps_;
};
