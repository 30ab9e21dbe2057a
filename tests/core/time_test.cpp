/*
 * Checks the game's clocks, period ends and date texts on the stepped clock of WorldTest, where 30
 * frames make one second. The static calls of TimeManager and of the framework's Manager work on a
 * component, so a test that runs a clock first adds one to a Root node. From there time moves in
 * two ways: RunFrames steps frame by frame, and clock.Advance moves real time alone. The tests of
 * periods and texts need no component, as they pass in every date they use.
 */
#include "core/prj_util.h"
#include "core/time/network_time.h"
#include "core/time/period_dates.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "engine/base/frame_time.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using TimeTest = WorldTest;

DateTime At(std::string_view text) { return DateTime::Parse(text).value(); }

TEST_F(TimeTest, TheClockCountsWholeRealSecondsFromTheServersTimeEvenWhenPaused) {
  // A scale left from before. Adding the manager has to bring it back to 1, or the 30 frames below
  // would count 3 seconds instead of 1.
  FrameTime::SetScale(3);
  Node::Create("Root").Add<TimeManager>();
  const double started = FrameTime::Scaled();
  RunFrames(30);
  EXPECT_NEAR(FrameTime::Scaled() - started, 1, 0.01) << "the game starts at the pace of real time";
  TimeManager::SetServerStartTime(0);
  TimeManager::SetPause(true);
  // Set during the pause, the scale of 2 is only remembered: the frame scale stays 0 until the
  // pause ends and then becomes 2.
  TimeManager::SetTimeScale(2);
  // One millisecond short of two seconds, so that Now shows 08:00:01: the fraction is cut, not
  // rounded. Server time 0 reads as eight o'clock, eight hours ahead of UTC.
  clock.Advance(TimeSpan::FromMilliseconds(1999));
  EXPECT_EQ(TimeManager::Now(), At("1970-01-01 08:00:01"));
  EXPECT_EQ(FrameTime::Scale(), 0);
  TimeManager::SetPause(false);
  EXPECT_EQ(FrameTime::Scale(), 2);
  RunFrames(40);
  EXPECT_NEAR(TimeManager::AveFPS(), 30, 0.1);
  // 9999 ticks before the base still give 0: the division cuts towards zero, where rounding down
  // would give a negative time.
  EXPECT_EQ(PrjUtil::ConvertTicksToTime(PrjUtil::CONVERT_BASE_TIME.ticks - 9999), 0);
}

TEST_F(TimeTest, AsksTheServerAfterAReturnOnlyWhenEnabled) {
  struct Server : TimeManager::Server {
    void RequestDownloadServerTime() override { ++asked; }
    int asked = 0;
  };
  const Server& server = Upcall<TimeManager::Server>::Wire<Server>();
  Node::Create("Root").Add<TimeManager>();
  // Each round is one leave and return. The first, with the command disabled, must not ask, so the
  // two rounds add up to one request.
  for (const bool enabled : {false, true}) {
    TimeManager::SetEnableTimeCmd(enabled);
    world.SetPaused(true);
    world.SetPaused(false);
  }
  EXPECT_EQ(server.asked, 1);
}

TEST_F(TimeTest, PeriodsEndOnTheirLastSecond) {
  // With a day that changes at 5 o'clock, 13:00 belongs to the day that ends at 04:59:59 on the
  // next date.
  EXPECT_EQ(TimeManager::GetTerminalTimeByDay(At("2024-01-01 13:00"), 5), At("2024-01-02 04:59:59"));
  // A Monday and the last second of the following Sunday: weeks run from Monday, and their final
  // second still belongs to them.
  for (const char* day : {"2024-01-01", "2024-01-07 23:59:59"}) {
    EXPECT_EQ(TimeManager::GetTerminalTimeByWeek(At(day)), At("2024-01-07 23:59:59"));
  }
  EXPECT_EQ(TimeManager::GetTerminalTimeByMonth(At("2024-02-10 05:00")), At("2024-02-29 23:59:59"));
  EXPECT_EQ(TimeManager::ConvertDayOfWeekByServer2Client(7), DayOfWeek::Sunday);
  // Day numbers wrap after a week: 7 is Sunday, so 8 is Monday again.
  EXPECT_EQ(TimeManager::ConvertDayOfWeekByServer2Client(8), DayOfWeek::Monday);
}

// A day without its year reads as now's year's: a period that runs into another year, or lies in another, says which.
TEST(PeriodDatesTest, APeriodGivesItsYearsUnlessItLiesWithinNowsYear) {
  struct Case {
    DateTime start, end, now;
    std::string_view pattern;
  };
  // Rows two to four each put one thing in another year: the end, now after the period, now before
  // it. The first and last rows stay within one year up to its edges.
  const Case cases[] = {
      {DateTime::Of(2026, 6, 1), DateTime::Of(2026, 12, 31, 23, 59), DateTime::Of(2026, 6, 10), "M/d"},
      {DateTime::Of(2026, 12, 20), DateTime::Of(2027, 1, 5), DateTime::Of(2026, 12, 24), "yyyy/M/d"},
      {DateTime::Of(2026, 6, 29), DateTime::Of(2026, 12, 31), DateTime::Of(2027, 1, 1), "yyyy/M/d"},
      {DateTime::Of(2027, 3, 1), DateTime::Of(2027, 3, 15), DateTime::Of(2026, 12, 31), "yyyy/M/d"},
      {DateTime::Of(2027, 1, 1), DateTime::Of(2027, 1, 1, 23, 59), DateTime::Of(2027, 1, 1, 12), "M/d"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PeriodDates::DayPattern(c.start, c.end, c.now), c.pattern)
        << c.start.Format("yyyy/M/d") << " to " << c.end.Format("yyyy/M/d") << " on " << c.now.Format("yyyy/M/d");
  }
}

TEST_F(TimeTest, WritesSpansAndDates) {
  const DateTime from = At("2024-03-05 07:08:09");
  // Seconds left, detail, then the two texts. Units are cut, not rounded: 14340 seconds are 3
  // hours 59 minutes and read as 3 hours. Without detail, 59 seconds read as 0 minutes and 180000
  // seconds lose their 2 hours.
  const std::tuple<int, bool, std::string, std::string> cases[] = {
      {-5, true, "已結束", "0秒"},      {59, true, "還有59秒", "59秒"},      {59, false, "還有0分", "59秒"},
      {60, false, "還有1分", "1分"},    {14340, true, "還有3小時", "3小時"}, {172800, true, "還有2日0小時", "2日"},
      {180000, false, "還有2日", "2日"}};
  for (const auto& [seconds, detail, residue, span] : cases) {
    EXPECT_EQ(TimeManager::MakeTimeResidueText(from, from.AddSeconds(seconds), detail, detail), residue);
    EXPECT_EQ(TimeManager::MakeTimeSpanText(from, from.AddSeconds(seconds)), span);
  }
  EXPECT_EQ(TimeManager::FormattedTime(from, TimeManager::Format::yyyyMMdd_hhmm), "2024/03/05\u00A007:08");
}

TEST_F(TimeTest, TheFrameworksClockFollowsTheMedianSample) {
  using namespace ORVFW::Common::Time;
  Node::Create("Root").Add<Manager>();
  // Six samples sort to 90, 95, 100, 102, 105, 110. With an even count the upper of the two middle
  // ones is taken, 102.
  for (const int time : {100, 105, 90, 110, 95, 102}) Manager::AddResponseTime(time, 0);
  EXPECT_EQ(Manager::clientTime(), 102);
  // Half of the 0.5 seconds, 250 ms, is added to the sample, which makes it 98. The median of the
  // seven is then 100, and 60 frames add 2000 ms: 2100.
  Manager::AddResponseTime(98 - 250, 0.5F);
  RunFrames(60);
  EXPECT_EQ(Manager::clientTime(), 2100);
  EXPECT_EQ(UnixTime::ConvertDateTimeString(Manager::clientTime(), "HH:mm:ss"), "08:00:02");
  // Time 0 counts as no time and gives an empty text.
  EXPECT_EQ(UnixTime::ConvertDateTimeString(0, "HH"), "");
}

}  // namespace
