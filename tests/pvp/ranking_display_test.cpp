/*
 * Checks how ranking data turns into what a player sees, first as plain values and then on an
 * instantiated row. The early tests call pure functions that map a rank to a badge name and a date
 * to text. The season tests build rankings from protocol answers and pass them, with a season id
 * and an end-date function, through SeasonOfTab, which decides the texts and flags of a tab. The
 * last test fills one prefab row repeatedly and reads its nodes back, so each fill has to undo the
 * one before.
 */
#include "pvp/common/ranking_display.h"

#include <gmock/gmock.h>

#include "core/prj_util.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "tests/support/ui/shell_test.h"

namespace {

using RankingDisplay::BadgeOf;
using RankingDisplay::BadgeTable;
using RankingDisplay::SeasonEndStyle;
using RankingDisplay::SeasonOfTab;

TEST(RankingDisplay, EachTableGivesItsOwnBadgeForARank) {
  // Ranks sit on both sides of the bucket edges, such as 10 and 11 or 100 and 101. The tables part
  // at 11, where the weekday one stays on Rank_11_20 however high the rank goes, and below 1,
  // where weekday and season fall to Rank_1 but PelkaStatus to its last badge.
  const struct {
    int rank;
    std::string_view weekday;
    std::string_view season;
    std::string_view pelkaStatus;
  } cases[] = {
      {-3, "Rank_1", "Rank_1", "Rank_101_200"},
      {0, "Rank_1", "Rank_1", "Rank_101_200"},
      {1, "Rank_1", "Rank_1", "Rank_1"},
      {2, "Rank_2", "Rank_2", "Rank_2"},
      {3, "Rank_3", "Rank_3", "Rank_3"},
      {4, "Rank_4_10", "Rank_4_10", "Rank_4_10"},
      {7, "Rank_4_10", "Rank_4_10", "Rank_4_10"},
      {10, "Rank_4_10", "Rank_4_10", "Rank_4_10"},
      {11, "Rank_11_20", "Rank_11_100", "Rank_11_100"},
      {15, "Rank_11_20", "Rank_11_100", "Rank_11_100"},
      {100, "Rank_11_20", "Rank_11_100", "Rank_11_100"},
      {101, "Rank_11_20", "Rank_101_200", "Rank_101_200"},
      {150, "Rank_11_20", "Rank_101_200", "Rank_101_200"},
  };
  for (const auto& [rank, weekday, season, pelkaStatus] : cases) {
    EXPECT_EQ(BadgeOf(BadgeTable::kWeekday, rank), weekday) << rank;
    EXPECT_EQ(BadgeOf(BadgeTable::kSeason, rank), season) << rank;
    EXPECT_EQ(BadgeOf(BadgeTable::kPelkaStatus, rank), pelkaStatus) << rank;
  }
}

// The two styles differ only in the space after 至: kDojo has a plain one, kMenu a full-width one.
TEST(RankingDisplay, DatesShowInTheirPatternsAndNotBefore2000) {
  const DateTime end = DateTime::Of(2025, 3, 31, 23, 59);
  EXPECT_EQ(RankingDisplay::SeasonEndText(end, SeasonEndStyle::kDojo), "至 2025/03/31　23:59");
  EXPECT_EQ(RankingDisplay::SeasonEndText(end, SeasonEndStyle::kMenu), "至　2025/03/31　23:59");
  EXPECT_EQ(RankingDisplay::LastUpdateText(DateTime::Of(2026, 6, 9, 4, 5)), "最終更新　2026/06/09　04:05");
  // A date before 2000 counts as no date and gives an empty text, label included.
  for (const DateTime none : {DateTime::Of(1900, 1, 1), DateTime::Of(1970, 1, 1, 9), DateTime::Of(1999, 12, 31, 23)}) {
    EXPECT_EQ(RankingDisplay::LastUpdateText(none), "");
    EXPECT_EQ(RankingDisplay::SeasonEndText(none, SeasonEndStyle::kMenu), "");
  }
  // The first minute of 2000 already shows, which with 1999/12/31 23:00 above pins the limit to
  // that last hour.
  EXPECT_EQ(RankingDisplay::LastUpdateText(DateTime::Of(2000, 1, 1)), "最終更新　2000/01/01　00:00");
}

// Rows get the ranks 1 to rows. The own rank is independent of them, so a season can have an own
// rank and no rows.
Shared<SeasonTrainingRankingData> Season(int seasonId, std::int64_t updated, int myRank, bool final, int rows) {
  Protocol::TrainingPointRankingResponse answer;
  answer.last_update_time = updated;
  answer.myrank = myRank;
  answer.confirm_flag = final ? 1 : 0;
  for (int n = 1; n <= rows; ++n) answer.training_point_ranking.push_back({.rank = n, .user_name = "甲"});
  return MakeShared<SeasonTrainingRankingData>(seasonId, answer);
}

// The season id doubles as the day in June 2026, so season 20 ends on 2026/06/20 and ids must stay
// within 1 to 30. Season 0 gets a date before 2000, which shows as empty.
DateTime EndOf(int seasonId) {
  return seasonId == 0 ? DateTime::Of(1900, 1, 1) : DateTime::Of(2026, 6, seasonId, 23, 59);
}

TEST(RankingDisplay, TheSeasonTabsShowTheCurrentSeasonAndTheOneBefore) {
  const std::int64_t updated = PrjUtil::ConvertTicksToTime(DateTime::Of(2026, 6, 9, 12).ticks);
  const auto current = Season(20, updated, 15, false, 3);
  const auto finalPrevious = Season(19, updated, 0, true, 2);
  const auto countingPrevious = Season(19, updated, 7, false, 0);
  // The current season is 20 in each case. Tab 1 is the current season and tab 0 the one before.
  // An own rank of 0 gives no rank text, as in "final previous", while "counting previous" shows
  // rank 7 together with noRank because it has no rows.
  const struct {
    std::string_view what;
    int tab;
    // The current season's ranking comes first, the previous one second. If the first is not of
    // season 20, the previous tab stays empty too, even when season 19 is held in second place.
    DataManagerTraining::SeasonRankings held;
    bool confirm;
    bool counting;
    // Both seasons carry the same update time, yet it is expected on the current tab and not on
    // the previous one.
    bool lastDate;
    std::string_view seasonDate;
    std::string_view myRankNo;
    bool noRank;
  } cases[] = {
      {"current",
       1,
       {current, finalPrevious},
       false,
       false,
       true,
       "至　2026/06/20　23:59",
       "我的排名<size=28>15</size>",
       false},
      {"final previous", 0, {current, finalPrevious}, true, false, false, "至　2026/06/19　23:59", "", false},
      {"counting previous",
       0,
       {current, countingPrevious},
       false,
       true,
       false,
       "至　2026/06/19　23:59",
       "我的排名<size=28>7</size>",
       true},
      {"no previous", 0, {current, nullptr}, false, false, false, "", "", true},
      {"nothing held", 1, {nullptr, nullptr}, false, false, false, "", "", true},
      {"no such tab", 2, {current, finalPrevious}, false, false, true, "", "", true},
      // Held from a visit in an earlier season, or the current season never learned.
      {"another season held", 1, {finalPrevious, nullptr}, false, false, false, "", "", true},
      {"another season's previous", 0, {finalPrevious, countingPrevious}, false, false, false, "", "", true},
  };
  for (const auto& c : cases) {
    const auto shown = SeasonOfTab(c.tab, c.held, 20, EndOf, SeasonEndStyle::kMenu);
    EXPECT_EQ(shown.resultConfirm, c.confirm) << c.what;
    EXPECT_EQ(shown.resultCounting, c.counting) << c.what;
    EXPECT_EQ(shown.seasonDate, c.seasonDate) << c.what;
    EXPECT_EQ(shown.myRank, !c.myRankNo.empty()) << c.what;
    EXPECT_EQ(shown.myRankNo, c.myRankNo) << c.what;
    EXPECT_EQ(shown.noRank, c.noRank) << c.what;
    // With 0 as the current season, nothing held may be shown, whichever tab is asked for.
    EXPECT_TRUE(SeasonOfTab(c.tab, c.held, 0, EndOf, SeasonEndStyle::kMenu).noRank) << c.what;
    EXPECT_EQ(shown.lastDate, c.lastDate && shown.entry ? "最終更新　2026/06/09　12:00" : "") << c.what;
  }
}

}  // namespace

namespace {

// The row is made anew for each test, under its own empty panel on the front canvas.
class SeasonRowLook : public ShellTest {
 protected:
  Node& row =
      Resources::Instantiate("SceneTraining/GUI/Prefab/Training_SeasonRankBar",
                             SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Rows"));
};

TEST_F(SeasonRowLook, ARowShowsOneBadgeWithItsNumberAndAnEmptyRowShowsNone) {
  const RankingDisplay::SeasonRow view(row);
  // Collects each active badge, so a badge left on from an earlier fill would show up as a second
  // element.
  const auto shown = [&] {
    std::vector<std::string> badges;
    for (const std::string_view badge : RankingDisplay::Badges(BadgeTable::kSeason)) {
      if (row.At("Num_Rank"_path).At(EnginePath(badge)).IsActive()) badges.emplace_back(badge);
    }
    return badges;
  };
  // Number 0 comes last on purpose for the checks after the loop, which read what that fill left
  // behind.
  const std::pair<int, std::string_view> cases[] = {{1, "Rank_1"},    {2, "Rank_2"},       {3, "Rank_3"},
                                                    {7, "Rank_4_10"}, {15, "Rank_11_100"}, {150, "Rank_101_200"},
                                                    {0, "Rank_1"}};
  for (const auto& [number, badge] : cases) {
    const SeasonTrainingRankingData::RankingOne entry{.number = number,
                                                      .userName = "<size=80>大</size>",
                                                      .userLevel = 12,
                                                      .rankingPoint = 340,
                                                      .totalGoodScore = 9870};
    RankingDisplay::FillSeasonRow(view, &entry);
    EXPECT_THAT(shown(), testing::ElementsAre(badge)) << number;
  }
  // Rank_101_200 is hidden after the fill with 0, yet its number reads 0 and not the earlier 150:
  // hidden badges get the number as well.
  EXPECT_EQ(TextAt(row, "Num_Rank/Rank_101_200/Num"), "0");
  // Markup in a player's name must appear as typed and not change the text size.
  EXPECT_EQ(row.At<ui::Label>("BaseImage/UserName"_path).PlainText(), "<size=80>大</size>");
  EXPECT_EQ(TextAt(row, "BaseImage/Ranking/Num"), "340");
  EXPECT_EQ(TextAt(row, "BaseImage/Total/Num"), "9,870");

  // The same row still holds the last entry, so a null entry has to clear the name and badge
  // numbers and set both scores back to 0.
  RankingDisplay::FillSeasonRow(view, nullptr);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(TextAt(row, "Num_Rank/Rank_4_10/Num"), "");
  EXPECT_EQ(TextAt(row, "BaseImage/UserName"), "");
  EXPECT_EQ(TextAt(row, "BaseImage/Ranking/Num"), "0");
  EXPECT_EQ(TextAt(row, "BaseImage/Total/Num"), "0");
  EXPECT_THAT(TextAt(row, "BaseImage/Num_Rank"), testing::HasSubstr("-"));
}

}  // namespace
