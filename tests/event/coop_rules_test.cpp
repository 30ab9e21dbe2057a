/*
 * Checks the rules behind the co-op panel without building one: how a map point looks, which badge
 * a rank gets, how the rankings are sorted and stepped through, and how rewards, times, ticker
 * lines and page lists turn into text or paths. The current time is an argument wherever a rule
 * needs it, so the dates here are fixed. The tests share no state and can run in any order.
 */
#include "event/coop/coop_rules.h"

#include <gtest/gtest.h>

#include "core/time/time_manager.h"
#include "data/mst/mst_event.h"
#include "engine/ui/rich_text.h"

namespace {

using CoopRules::RankBadge;

TEST(CoopRulesTest, APointShowsItsAuraFromHalfWayAndTheClearAtTheEnd) {
  struct Case {
    float rate;
    float fill;
    bool complete;
    std::optional<std::string> aura;
  };
  // Clip "1" covers 0.5 up to but not including 0.75, and "2" runs from there to just below 1. At
  // 1 the aura gives way to the clear, and a rate of 1.6 is cut to a fill of 1.
  const Case cases[] = {{0.0F, 0.0F, false, std::nullopt}, {0.49F, 0.49F, false, std::nullopt},
                        {0.5F, 0.5F, false, "1"},          {0.74F, 0.74F, false, "1"},
                        {0.75F, 0.75F, false, "2"},        {1.0F, 1.0F, true, std::nullopt},
                        {1.6F, 1.0F, true, std::nullopt}};
  for (const Case& each : cases) {
    const CoopRules::PointLook look = CoopRules::PointLookOf(each.rate);
    EXPECT_FLOAT_EQ(look.fill, each.fill) << each.rate;
    EXPECT_EQ(look.complete, each.complete) << each.rate;
    EXPECT_EQ(look.auraClip, each.aura) << each.rate;
  }
}

TEST(CoopRulesTest, RanksOneToThreeHaveTheirBadgesAndTheRestShareTwo) {
  // The last group has no upper end, as 25 shows, and a rank of 0 gets no badge.
  const std::pair<int, RankBadge> cases[] = {
      {1, RankBadge::kFirst},      {2, RankBadge::kSecond},    {3, RankBadge::kThird},     {4, RankBadge::kFourToTen},
      {10, RankBadge::kFourToTen}, {11, RankBadge::kElevenOn}, {25, RankBadge::kElevenOn}, {0, RankBadge::kNone}};
  for (const auto& [rank, badge] : cases) EXPECT_EQ(CoopRules::RankBadgeOf(rank), badge) << rank;
}

TEST(CoopRulesTest, TheArrowsLeadThroughThreeRankingsAndNeverPastThem) {
  using Arrows = CoopRules::Arrows;
  // Index 0 is the newest, and +1 steps to an older ranking. The arrows stop at both ends, but the
  // step itself wraps: from 0 by -1 among three gives 2. With no rankings the result is 0.
  EXPECT_EQ(CoopRules::ArrowsOf(0, 3), (Arrows{.left = true, .right = false}));
  int index = CoopRules::StepRankingIndex(0, 1, 3);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(CoopRules::ArrowsOf(index, 3), (Arrows{.left = true, .right = true}));
  index = CoopRules::StepRankingIndex(index, 1, 3);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(CoopRules::ArrowsOf(index, 3), (Arrows{.left = false, .right = true}));
  EXPECT_EQ(CoopRules::StepRankingIndex(2, -1, 3), 1);
  EXPECT_EQ(CoopRules::StepRankingIndex(1, -1, 3), 0);
  EXPECT_EQ(CoopRules::StepRankingIndex(0, -1, 3), 2);
  EXPECT_EQ(CoopRules::ArrowsOf(0, 1), (Arrows{}));
  EXPECT_EQ(CoopRules::ArrowsOf(0, 0), (Arrows{}));
  EXPECT_EQ(CoopRules::StepRankingIndex(0, 1, 0), 0);
}

TEST(CoopRulesTest, AnIndexBeyondARefreshsRankingsIsBroughtWithinThem) {
  // Index 3 of two rankings becomes 1, the last one. An empty list gives 0, not -1.
  EXPECT_EQ(CoopRules::ClampRankingIndex(3, 2), 1);
  EXPECT_EQ(CoopRules::ClampRankingIndex(1, 2), 1);
  EXPECT_EQ(CoopRules::ClampRankingIndex(2, 0), 0);
  EXPECT_EQ(CoopRules::ClampRankingIndex(-1, 4), 0);
}

TEST(CoopRulesTest, RankingsAreSortedInPlaceNewestFirstAndTitledByTheirHour) {
  std::vector<CoopData::MapInfo::RankingInfo> rankings = {{DateTime::Of(2024, 3, 5, 8), 1, {}},
                                                          {DateTime::Of(2024, 3, 5, 14), 2, {}},
                                                          {DateTime::Of(2024, 3, 4, 20), 3, {}}};
  // The whole date decides, not the hour: 20:00 of the day before goes last, behind 14:00 and
  // 08:00.
  CoopRules::SortRankingsNewestFirst(rankings);
  EXPECT_EQ(rankings.at(0).MyPoint, 2);
  EXPECT_EQ(rankings.at(1).MyPoint, 1);
  EXPECT_EQ(rankings.at(2).MyPoint, 3);
  EXPECT_EQ(CoopRules::RankingTitle(rankings.at(0).RankedTime), "2024/03/05 14時 排行");
}

// The item id marks each condition, so a test can tell which one was picked.
Shared<CoopConditionData> Condition(int points, int item) {
  return Share(CoopConditionData{.AchievementCondition = points, .AchievementItem = {item, 1}});
}

TEST(CoopRulesTest, TheNextRewardIsTheFirstConditionAboveTheTotalInWholeNumbers) {
  const std::vector<Shared<CoopConditionData>> conditions = {Condition(1000, 1), Condition(2000, 2),
                                                             Condition(5000, 3)};
  // The condition must lie strictly above the total: 1200 leads to 2000, which leaves 800, while a
  // total of 5000 has nothing above it and shows a dash.
  const Shared<CoopConditionData> next = CoopRules::NextCondition(conditions, 1200);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->AchievementItem.itemId, 2);
  EXPECT_EQ(CoopRules::PointsToNextText(next.Get(), 1200), "800");
  EXPECT_FALSE(CoopRules::NextCondition(conditions, 5000));
  EXPECT_EQ(CoopRules::PointsToNextText(nullptr, 5000), "-");
  // Single precision loses the last digits above 2^24 and prints ten million as "1E+07".
  const Shared<CoopConditionData> far = Condition(2'000'000'000, 4);
  // 16,777,217 is 2^24 + 1, the first whole number that a float cannot hold. The exact difference
  // to 2,000,000,000 is 1,983,222,783.
  EXPECT_EQ(CoopRules::PointsToNextText(far.Get(), 16'777'217), "1983222783");
  EXPECT_EQ(CoopRules::PointsToNextText(Condition(10'000'001, 5).Get(), 1), "10000000");
}

TEST(CoopRulesTest, TheTermAndTheBonusLimitFollowTheClockOfTheDay) {
  // The first term lies within one year and is written without it; the second crosses into 2025,
  // so both dates carry their year.
  EXPECT_EQ(
      CoopRules::TermText(DateTime::Of(2024, 3, 1, 10), DateTime::Of(2024, 3, 15, 14, 59), DateTime::Of(2024, 3, 2)),
      "3/1 ～ 至 3/15 14:59 ");
  EXPECT_EQ(CoopRules::TermText(DateTime::Of(2024, 12, 28), DateTime::Of(2025, 1, 4, 14, 59), DateTime::Of(2025, 1, 1)),
            "2024/12/28 ～ 至 2025/1/4 14:59 ");
  // Only the time of day counts here, so the date is arbitrary. From 10:00 the next 04:00 is
  // tomorrow's, and from 03:00 it is today's.
  const DateTime reset = DateTime::Of(2000, 1, 1, 4);
  EXPECT_EQ(CoopRules::BonusLimit(DateTime::Of(2024, 3, 1, 10), reset), DateTime::Of(2024, 3, 2, 4));
  EXPECT_EQ(CoopRules::BonusLimit(DateTime::Of(2024, 3, 1, 3), reset), DateTime::Of(2024, 3, 1, 4));
  EXPECT_EQ(TimeManager::MakeTimeResidueText(DateTime::Of(2024, 3, 1, 10), DateTime::Of(2024, 3, 2, 4), false, true),
            "還有18小時");
  EXPECT_EQ(CoopRules::HardQuestTimeText(DateTime::Of(2024, 3, 1, 10), DateTime::Of(2024, 3, 3, 15)), "2日5小時");
}

TEST(CoopRulesTest, AnotherPlayersNameIsShownAsWrittenInTheTicker) {
  const std::string line = CoopRules::DispLogText("<color=red>小森</color>", "紅色風箏丘", 208);
  // The tags in the name survive the stripping, so they were shown as text and did not act as
  // markup.
  EXPECT_EQ(ui::StripMarkup(line), "<color=red>小森</color> 將 紅色風箏丘 透過208獲得點數！");
  EXPECT_EQ(ui::StripMarkup(CoopRules::DispLogText("小森", "紅色風箏丘", 208)), "小森 將 紅色風箏丘 透過208獲得點數！");
}

TEST(CoopRulesTest, TheEventsPagesComeBySortThenByKindWithPickUpsFirstWhenAsked) {
  EventData event(ORVFW::Mst::MstEventData{.eventId = 4});
  event.eventImageDataList = {{4, EventImageData::ImageType::Tips, 2, "tips2"},
                              {4, EventImageData::ImageType::PickUp, 1, "pick1"},
                              {4, EventImageData::ImageType::Tips, 1, "tips1"}};
  // Sort 1 comes before sort 2, and within sort 1 the flag decides whether the pick-up or the tip
  // leads.
  EXPECT_EQ(CoopRules::TipsFilePaths(&event, true), (std::vector<std::string>{"pick1", "tips1", "tips2"}));
  EXPECT_EQ(CoopRules::TipsFilePaths(&event, false), (std::vector<std::string>{"tips1", "pick1", "tips2"}));
  // Without an event there is still a list of four paths; only its length is checked.
  EXPECT_EQ(CoopRules::TipsFilePaths(nullptr, false).size(), 4U);
}

}  // namespace
