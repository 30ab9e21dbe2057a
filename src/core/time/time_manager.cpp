/*
 * Runs the game's clock as the last server time plus what Elapsed has gained since, and holds
 * pause, time scale and the frame average beside it. All of this but the window of frame lengths
 * lives in ClockState, which belongs to the world and not to the component, so the static methods
 * share it. Pause and scale meet in ApplyTimeScale, the one place here that sets the engine's
 * scale. The ends of week and month move the date to their last day and leave the rest to
 * GetTerminalTimeByDay.
 */
#include "core/time/time_manager.h"

#include <numeric>

#include "core/prj_util.h"
#include "core/push/local_push_util.h"
#include "core/upcall.h"
#include "engine/base/clock.h"
#include "engine/base/collections.h"
#include "engine/base/frame_time.h"

namespace {

struct ClockState {
  DateTime serverStartTime;
  TimeSpan startRealtimeSince = Clock::Current().Elapsed();
  float timeScale = 1;
  float averageTime = 0;
  bool pause = false;
  bool enableTimeCmd = false;
};

ClockState& State() { return World::System<ClockState>(); }

// A pause leaves timeScale as it is: with a scale of 2, pausing sets 0 and resuming sets 2 again.
// A scale set during a pause is stored and takes effect when the pause ends.
void ApplyTimeScale() { FrameTime::SetScale(State().pause ? 0 : State().timeScale); }

// The server's number of a weekday is its place here, counted from 1.
constexpr std::array DayOfWeekConvertTable = {DayOfWeek::Monday,   DayOfWeek::Tuesday, DayOfWeek::Wednesday,
                                              DayOfWeek::Thursday, DayOfWeek::Friday,  DayOfWeek::Saturday,
                                              DayOfWeek::Sunday};

std::string Amount(int count, std::string_view unit) { return std::to_string(count) + PrjUtil::MakeMessage(unit); }

}  // namespace

void TimeManager::OnSingletonAwake() {
  FrameTime::SetTargetRate(DEF_FRAME_RATE);
  LocalPushUtil::RestoreUnregistReserveMap();
  // ClockState outlives this component's own fields, so a pause or scale set earlier is put back
  // here.
  SetPause(false);
  SetTimeScale(1);
}

void TimeManager::Update() {
  // Stands before the test for a pause, so reservations are resolved while the game is paused too.
  LocalPushUtil::ResolveUnregistReserve();
  if (Pause()) return;
  fps_.push_back(FrameTime::UnscaledDelta());
  float sum = std::accumulate(fps_.begin(), fps_.end(), 0.0F);
  State().averageTime = sum / static_cast<float>(fps_.size());
  // The mean is taken before the window is cut, so it counts the newest frame even if that alone
  // lasts over a second. With frames of 0.25 s the fifth makes 1.25, the mean is 0.25, and the
  // oldest is dropped to get back to 1.
  for (; sum > 1 && !fps_.empty(); fps_.pop_front()) sum -= fps_.front();
}

void TimeManager::OnPause(bool paused) {
  if (!paused && EnableTimeCmd()) Upcall<Server>::Get().RequestDownloadServerTime();
}

DateTime TimeManager::Now() {
  const ClockState& state = State();
  return state.serverStartTime.AddSeconds((Clock::Current().Elapsed() - state.startRealtimeSince).ticks /
                                          kTicksPerSecond);
}

DateTime TimeManager::SystemNow() { return Clock::Current().LocalNow(); }

void TimeManager::SetServerStartTime(std::int64_t startTime) {
  State().serverStartTime = PrjUtil::ConvertTimeToDateTime(startTime);
  // Must be renewed together with serverStartTime, or Now() would add the time before this answer
  // a second time.
  State().startRealtimeSince = Clock::Current().Elapsed();
}

bool TimeManager::EnableTimeCmd() { return State().enableTimeCmd; }
void TimeManager::SetEnableTimeCmd(bool enable) { State().enableTimeCmd = enable; }

float TimeManager::DeltaTime() { return FrameTime::Delta(); }
float TimeManager::TimeScale() { return State().timeScale; }

void TimeManager::SetTimeScale(float scale) {
  State().timeScale = scale;
  ApplyTimeScale();
}

bool TimeManager::Pause() { return State().pause; }

void TimeManager::SetPause(bool pause) {
  State().pause = pause;
  ApplyTimeScale();
}

float TimeManager::NowFPS() { return 1 / FrameTime::Delta(); }
float TimeManager::AverageTime() { return State().averageTime; }
float TimeManager::AveFPS() { return 1 / AverageTime(); }

DateTime TimeManager::GetTerminalTimeByDay(DateTime dt, int addHours) {
  // For 5 March 14:00 this is 6 March 0:00 less a second, so 5 March 23:59:59. With addHours of 5
  // it is 6 March 04:59:59.
  return dt.Date().AddDays(1).AddHours(addHours).AddSeconds(-1);
}

DateTime TimeManager::GetTerminalTimeByWeek(DateTime dt) {
  // A Wednesday is 3, so 7 - 3 = 4 days lead to Sunday; a Sunday adds none.
  return GetTerminalTimeByDay(dt.AddDays(Count(DayOfWeekConvertTable) - ConvertDayOfWeekByClient2Server(dt.Weekday())));
}

DateTime TimeManager::GetTerminalTimeByMonth(DateTime dt) {
  return GetTerminalTimeByDay(dt.AddDays(DateTime::DaysInMonth(dt.Year(), dt.Month()) - dt.Day()));
}

std::string TimeManager::MakeTimeSpanText(DateTime from, DateTime to) {
  const TimeSpan span = to - from;
  // Only the greatest unit that reaches 1 is written, and smaller ones are dropped.
  if (span.Days() >= 1) return Amount(span.Days(), "日");
  if (span.Hours() >= 1) return Amount(span.Hours(), "小時");
  if (span.Minutes() >= 1) return Amount(span.Minutes(), "分");
  return span.Seconds() >= 1 ? Amount(span.Seconds(), "秒") : PrjUtil::MakeMessage("0秒");
}

std::string TimeManager::MakeTimeResidueText(DateTime from, DateTime to, bool dispSecond, bool dispDayDetail) {
  const TimeSpan span = to - from;
  // A `to` that lies before `from` counts as ended too.
  if (span < TimeSpan::FromSeconds(1)) return PrjUtil::MakeMessage("已結束");
  const std::string lead = PrjUtil::MakeMessage("還有");
  // Without seconds on display, 40 s would otherwise be written in seconds by MakeTimeSpanText.
  if (span < TimeSpan::FromMinutes(1) && !dispSecond) return lead + Amount(0, "分");
  return lead + MakeTimeSpanText(from, to) + (span.Days() >= 1 && dispDayDetail ? Amount(span.Hours(), "小時") : "");
}

std::string TimeManager::FormattedTime(DateTime dateTime, Format format) {
  if (format == Format::yyyyMMdd) return dateTime.Format("yyyy/MM/dd");
  // The no-break space keeps date and time on one line when the text wraps.
  return dateTime.Format(format == Format::yyyyMMdd_hhmm ? "yyyy/MM/dd\u00A0HH:mm" : "yyyy/MM/dd\u00A0HH:mm:ss");
}

DayOfWeek TimeManager::ConvertDayOfWeekByServer2Client(int serverDayOfWeek) {
  return HasIndex(DayOfWeekConvertTable, serverDayOfWeek - 1) ? DayOfWeekConvertTable.at(serverDayOfWeek - 1)
                                                              : DayOfWeek::Monday;
}

int TimeManager::ConvertDayOfWeekByClient2Server(DayOfWeek dayOfWeek) {
  const int index = IndexOf(DayOfWeekConvertTable, dayOfWeek);
  return index < 0 ? -1 : index + 1;
}
