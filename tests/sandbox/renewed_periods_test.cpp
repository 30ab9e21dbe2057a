// The periods that players see as countdowns run on the sandbox's calendar, a week or a month at a time.
#include "sandbox/rules/renewed_periods.h"

#include <algorithm>

#include "data/mst/mst_event.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_mission.h"
#include "net/protocol/system.h"
#include "sandbox/rules/calendar.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr std::int64_t kSecond = 1000;

// Server time of a moment on the game's wall clock.
std::int64_t At(int year, int month, int day, int hour = 0) {
  return (DateTime::Of(year, month, day, hour) - DateTime::UnixEpoch()).ticks / kTicksPerMillisecond -
         8 * 3600 * kSecond;
}

class RenewedPeriodsTest : public SandboxTest {
 protected:
  // The table as the client downloads it.
  template <class Row>
  std::vector<Row> Served() {
    const auto data = Send<MstDataDescriptor>({.type = EnumName(Row::kType)}).data;
    return FromJson<std::vector<Row>>(Gunzip(FromBase64(data).value()).value());
  }

  std::string VersionOf(MstType type) {
    for (const MstVersion& table : Send<MstVersionDescriptor>().mst_ver) {
      if (table.type == EnumName(type)) return table.version;
    }
    return "";
  }
};

// The sample world's wild-release event, which opens on 17 June.
constexpr int kForestEventId = 3;

TEST_F(RenewedPeriodsTest, AnOpenEndedEventRunsForTheWeekOfTheClockAndIsRenewedWithIt) {
  // The clock stands on Wednesday, 10 June 2026.
  const std::string version = VersionOf(MstType::EVENT_DATA);
  for (const MstEventData& event : Served<MstEventData>()) {
    if (event.eventId == kForestEventId) {
      // One that has not begun keeps its period.
      EXPECT_EQ(event.startDatetime, At(2026, 6, 17));
      EXPECT_GT(event.endDatetime, At(2027, 1, 1));
      continue;
    }
    EXPECT_EQ(event.startDatetime, At(2026, 6, 8)) << event.eventId;
    EXPECT_EQ(event.endDatetime, At(2026, 6, 15) - kSecond) << event.eventId;
  }
  EXPECT_EQ(VersionOf(MstType::EVENT_DATA), version);
  // The festival's slips disappear with its week.
  const std::vector<MstItemEndtimeData> itemEnds = Served<MstItemEndtimeData>();
  ASSERT_FALSE(itemEnds.empty());
  for (const MstItemEndtimeData& item : itemEnds) EXPECT_EQ(item.endTime, At(2026, 6, 15) - kSecond) << item.itemId;

  clock.Advance(TimeSpan::FromDays(5));
  EXPECT_NE(VersionOf(MstType::EVENT_DATA), version);
  for (const MstEventData& event : Served<MstEventData>()) {
    if (event.eventId == kForestEventId) continue;
    EXPECT_EQ(event.startDatetime, At(2026, 6, 15)) << event.eventId;
    EXPECT_EQ(event.endDatetime, At(2026, 6, 22) - kSecond) << event.eventId;
  }
  // Once begun, it joins the calendar at the next renewal.
  clock.Advance(TimeSpan::FromDays(7));
  const std::vector<MstEventData> later = Served<MstEventData>();
  const auto forest = std::ranges::find(later, kForestEventId, &MstEventData::eventId);
  ASSERT_NE(forest, later.end());
  EXPECT_EQ(forest->startDatetime, At(2026, 6, 22));
  EXPECT_EQ(forest->endDatetime, At(2026, 6, 29) - kSecond);
}

TEST_F(RenewedPeriodsTest, ACampaignRunsForTheMonthAndTheDailySheetsStayForEver) {
  const std::vector<MstBonusPresetData> presets = Served<MstBonusPresetData>();
  ASSERT_FALSE(presets.empty());
  for (const MstBonusPresetData& preset : presets) {
    const bool isCampaign = !preset.bonusLoopFlg && !preset.totalFlg;
    if (isCampaign) {
      EXPECT_EQ(preset.startDatetime, At(2026, 6, 1)) << preset.bonusId;
      EXPECT_EQ(preset.endDatetime, At(2026, 7, 1) - kSecond) << preset.bonusId;
    } else {
      EXPECT_GT(preset.endDatetime, At(2090, 1, 1)) << preset.bonusId;
    }
  }
}

// Rows of a table, laid over the calendar on Wednesday, 10 June 2026 at noon.
TEST(RenewPeriodsTest, RenewsOnlyWhatHasBegunAndHasNoEndOfItsOwn) {
  struct Case {
    std::int64_t start, end;
    std::int64_t renewedStart, renewedEnd;
  };
  const std::int64_t weekEnd = At(2026, 6, 15) - kSecond;
  const Case kCases[] = {
      {At(2020, 1, 1), At(2100, 1, 1), At(2026, 6, 8), weekEnd},           // Open-ended.
      {At(2026, 6, 9), At(2100, 1, 1), At(2026, 6, 9), weekEnd},           // Begun in the week.
      {At(2026, 6, 11), At(2100, 1, 1), At(2026, 6, 11), At(2100, 1, 1)},  // Not begun yet.
      {At(2020, 1, 1), At(2026, 6, 20), At(2020, 1, 1), At(2026, 6, 20)},  // Ends by itself.
      {At(2020, 1, 1), At(2026, 6, 1), At(2020, 1, 1), At(2026, 6, 1)},    // Has ended.
  };
  std::vector<MstAdvertiseBannerData> rows;
  for (const Case& row : kCases) rows.push_back({.startTime = row.start, .endTime = row.end});
  const auto renewed = FromJson<std::vector<MstAdvertiseBannerData>>(
      RenewPeriods(MstType::ADVERTISE_BANNER_DATA, ToJson(rows), At(2026, 6, 10, 12)).value());
  ASSERT_EQ(renewed.size(), std::size(kCases));
  for (std::size_t i = 0; i < renewed.size(); ++i) {
    EXPECT_EQ(renewed[i].startTime, kCases[i].renewedStart) << i;
    EXPECT_EQ(renewed[i].endTime, kCases[i].renewedEnd) << i;
  }
  EXPECT_FALSE(RenewPeriods(MstType::MISSION_DATA, "[]", At(2026, 6, 10)));
}

TEST(RenewPeriodsTest, TheNextRenewalIsTheNearerOfTheWeeksAndTheMonthsEnd) {
  EXPECT_EQ(NextRenewal(At(2026, 6, 10, 12)), At(2026, 6, 15));
  EXPECT_EQ(NextRenewal(At(2026, 6, 29, 12)), At(2026, 7, 1));
  EXPECT_EQ(NextRenewal(At(2026, 12, 31, 23)), At(2027, 1, 1));
}

}  // namespace
}  // namespace sandbox
