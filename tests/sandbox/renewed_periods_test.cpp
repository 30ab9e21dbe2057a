// The periods that players see as countdowns run on the sandbox's calendar, a week or a month at a time.
#include "sandbox/state/renewed_periods.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/mst/mst_campaign.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_mission.h"
#include "data/mst/mst_pvp.h"
#include "data/mst/mst_quest.h"
#include "net/protocol/system.h"
#include "sandbox/state/calendar.h"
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

// The sample world's festival, which stands while the other events take turns.
constexpr int kFestivalEventId = 1;
constexpr int kSpecialPvpCategory = 8;

TEST_F(RenewedPeriodsTest, AnOpenEndedEventRunsForTheWeekOfTheClockAndIsRenewedWithIt) {
  // The clock stands on Wednesday, 10 June 2026.
  const std::string version = VersionOf(MstType::EVENT_DATA);
  const auto festival = [&] {
    const std::vector<MstEventData> events = Served<MstEventData>();
    const auto found = std::ranges::find(events, kFestivalEventId, &MstEventData::eventId);
    return found == events.end() ? MstEventData{} : *found;
  };
  EXPECT_EQ(festival().startDatetime, At(2026, 6, 8));
  EXPECT_EQ(festival().endDatetime, At(2026, 6, 15) - kSecond);
  EXPECT_EQ(VersionOf(MstType::EVENT_DATA), version);
  // The festival's slips disappear with its week.
  const std::vector<MstItemEndtimeData> itemEnds = Served<MstItemEndtimeData>();
  ASSERT_FALSE(itemEnds.empty());
  for (const MstItemEndtimeData& item : itemEnds) EXPECT_EQ(item.endTime, At(2026, 6, 15) - kSecond) << item.itemId;

  clock.Advance(TimeSpan::FromDays(5));
  EXPECT_NE(VersionOf(MstType::EVENT_DATA), version);
  EXPECT_EQ(festival().startDatetime, At(2026, 6, 15));
  EXPECT_EQ(festival().endDatetime, At(2026, 6, 22) - kSecond);
}

// At every hour of the four weeks that journeys reach, the festival runs with one other event at most, and each
// banner of an event shows while its event runs only.
TEST_F(RenewedPeriodsTest, TheEventsTakeTurnsBesideTheFestival) {
  std::set<int> seen;
  for (int hour = 0; hour <= 28 * 24; hour += 3) {
    SCOPED_TRACE(hour);
    const std::int64_t now = At(2026, 6, 10, 12) + hour * 3600 * kSecond;
    std::vector<int> open;
    std::set<int> openBanners;
    int keepingFlags = 0;
    for (const MstEventData& event : Served<MstEventData>()) {
      if (!IsOpen(event, now)) continue;
      open.push_back(event.eventId);
      openBanners.insert(event.eventBannerId);
      // A special PvP season's event keeps none of the player's event flags.
      if (event.eventCategory != kSpecialPvpCategory) ++keepingFlags;
    }
    EXPECT_LE(keepingFlags, 2);
    EXPECT_TRUE(Contains(open, kFestivalEventId));
    seen.insert(open.begin(), open.end());
    const auto expectInTurn = [&](const auto& banners) {
      for (const auto& banner : banners) {
        if (banner.id > 100 && IsOpen(banner, now)) EXPECT_TRUE(openBanners.contains(banner.id)) << banner.id;
      }
    };
    expectInTurn(Served<MstEventBannerData>());
    expectInTurn(Served<MstBannerData>());
    clock.Advance(TimeSpan::FromHours(3));
  }
  // Every event has its turn.
  EXPECT_EQ(seen.size(), Served<MstEventData>().size());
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

// The quest hub counts their time down: the drop and stamina campaigns for the month, the festival chapter's extra
// drops for the festival's week.
TEST_F(RenewedPeriodsTest, TheQuestCampaignsRunForTheMonthAndTheExtraDropsForTheWeek) {
  const auto expectMonth = [&](const auto& campaigns) {
    ASSERT_FALSE(campaigns.empty());
    for (const auto& campaign : campaigns) {
      EXPECT_EQ(campaign.startTime, At(2026, 6, 1)) << campaign.campaignId;
      EXPECT_EQ(campaign.endTime, At(2026, 7, 1) - kSecond) << campaign.campaignId;
    }
  };
  expectMonth(Served<MstQuestCampaignItemData>());
  expectMonth(Served<MstQuestCampaignStaminaData>());
  const std::vector<MstQuestQuestdropItemData> drops = Served<MstQuestQuestdropItemData>();
  ASSERT_FALSE(drops.empty());
  for (const MstQuestQuestdropItemData& drop : drops) {
    EXPECT_EQ(drop.startDatetime, At(2026, 6, 8)) << drop.targetId;
    EXPECT_EQ(drop.endDatetime, At(2026, 6, 15) - kSecond) << drop.targetId;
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

TEST(RenewPeriodsTest, TheNextRenewalIsTheNearestOfTheWeeksAndTheMonthsEndAndAnEventsStart) {
  EXPECT_EQ(NextRenewal(At(2026, 6, 10, 12)), At(2026, 6, 15));
  EXPECT_EQ(NextRenewal(At(2026, 6, 29, 12)), At(2026, 7, 1));
  EXPECT_EQ(NextRenewal(At(2026, 12, 31, 23)), At(2027, 1, 1));
  const std::vector<MstEventData> events = {{.startDatetime = At(2026, 6, 9)}, {.startDatetime = At(2026, 6, 12)}};
  EXPECT_EQ(NextRenewal(At(2026, 6, 10, 12), ToJson(events)), At(2026, 6, 12));
  EXPECT_EQ(NextRenewal(At(2026, 6, 12, 12), ToJson(events)), At(2026, 6, 15));
}

// Events as the content has them, laid over the calendar on Wednesday, 10 June 2026 at noon: the first to begin stands
// and the others end as the next one opens; an end of their own comes first.
TEST(RenewPeriodsTest, EachEventButTheFirstEndsWhenTheNextOpens) {
  struct Case {
    int eventId;
    std::int64_t start, end;
    std::int64_t servedStart, servedEnd;
  };
  const std::int64_t forever = At(2100, 1, 1);
  const std::int64_t weekEnd = At(2026, 6, 15) - kSecond;
  // In the order of the content, which is not that of their turns.
  const Case kCases[] = {
      {4, At(2026, 6, 20), forever, At(2026, 6, 20), forever},                    // The last turn, not begun.
      {1, At(2020, 1, 1), forever, At(2026, 6, 8), weekEnd},                      // Stands.
      {2, At(2020, 1, 1), forever, At(2020, 1, 1), At(2026, 6, 9) - kSecond},     // Its turn is over.
      {3, At(2026, 6, 11), forever, At(2026, 6, 11), At(2026, 6, 13) - kSecond},  // Not begun.
      {5, At(2026, 6, 13), At(2026, 6, 16), At(2026, 6, 13), At(2026, 6, 16)},    // Ends by itself first.
      {6, At(2026, 6, 9), forever, At(2026, 6, 9), At(2026, 6, 11) - kSecond},    // Begun in the week.
  };
  std::vector<MstEventData> events;
  std::vector<MstEventBannerData> banners;
  for (const Case& row : kCases) {
    events.push_back({.eventId = row.eventId,
                      .eventBannerId = 100 + row.eventId,
                      .startDatetime = row.start,
                      .endDatetime = row.end});
    banners.push_back({.id = 100 + row.eventId, .startTime = At(2020, 1, 1), .endTime = forever});
  }
  const std::int64_t now = At(2026, 6, 10, 12);
  const auto served = FromJson<std::vector<MstEventData>>(
      RenewPeriods(MstType::EVENT_DATA, ToJson(events), now, ToJson(events)).value());
  const auto servedBanners = FromJson<std::vector<MstEventBannerData>>(
      RenewPeriods(MstType::EVENT_BANNER_DATA, ToJson(banners), now, ToJson(events)).value());
  ASSERT_EQ(served.size(), std::size(kCases));
  ASSERT_EQ(servedBanners.size(), std::size(kCases));
  for (std::size_t i = 0; i < served.size(); ++i) {
    SCOPED_TRACE(kCases[i].eventId);
    EXPECT_EQ(served[i].startDatetime, kCases[i].servedStart);
    EXPECT_EQ(served[i].endDatetime, kCases[i].servedEnd);
    // A banner runs in its event's turn.
    EXPECT_EQ(servedBanners[i].startTime, kCases[i].servedStart);
    EXPECT_EQ(servedBanners[i].endTime, kCases[i].servedEnd);
  }
}

// The NORMAL season runs a week at a time, each week with the next id, and the week before stays in the table, ended;
// the special season runs while its event does.
TEST_F(RenewedPeriodsTest, PvpSeasonsRunWeeklyWithTheEndedOneKeptAndTheSpecialOneWithItsEvent) {
  const auto seasons = [&] {
    std::map<int, MstPvpSeasonData> byId;
    for (const MstPvpSeasonData& season : Served<MstPvpSeasonData>()) byId[season.seasonId] = season;
    return byId;
  };
  const auto eventEnd = [&](int eventId) {
    for (const MstEventData& event : Served<MstEventData>()) {
      if (event.eventId == eventId) return std::pair(event.startDatetime, event.endDatetime);
    }
    return std::pair<std::int64_t, std::int64_t>(0, 0);
  };
  // Wednesday 10 June: the first week, and no week before it.
  auto served = seasons();
  ASSERT_TRUE(served.contains(1));
  EXPECT_FALSE(served.contains(0));
  EXPECT_FALSE(served.contains(2));
  EXPECT_EQ(served.at(1).seasonStartDatetime, At(2026, 6, 8));
  EXPECT_EQ(served.at(1).seasonEndDatetime, At(2026, 6, 15) - kSecond);
  ASSERT_TRUE(served.contains(1001));
  EXPECT_EQ(served.at(1001).typeId, 2);
  EXPECT_EQ(std::pair(served.at(1001).seasonStartDatetime, served.at(1001).seasonEndDatetime), eventEnd(8));
  EXPECT_TRUE(IsOpen(served.at(1001), At(2026, 6, 10, 12)));

  // Two weeks on: season 3 runs and season 2 has ended; season 1 is gone.
  clock.Advance(TimeSpan::FromDays(14));
  served = seasons();
  EXPECT_FALSE(served.contains(1));
  ASSERT_TRUE(served.contains(2));
  ASSERT_TRUE(served.contains(3));
  EXPECT_EQ(served.at(2).seasonEndDatetime, At(2026, 6, 22) - kSecond);
  EXPECT_EQ(served.at(3).seasonStartDatetime, At(2026, 6, 22));
  EXPECT_EQ(served.at(3).seasonEndDatetime, At(2026, 6, 29) - kSecond);
  EXPECT_EQ(std::pair(served.at(1001).seasonStartDatetime, served.at(1001).seasonEndDatetime), eventEnd(8));
}

}  // namespace
}  // namespace sandbox
