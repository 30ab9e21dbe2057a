/*
 * Checks the strings, sprite numbers and rank marks that the social window's helpers return,
 * largely by comparing inputs with expected values. Helpers that tell of periods or elapsed time
 * take the current time as an argument, so the expected texts hold on any day.
 */
#include "treehouse/windows/social/social_texts.h"

#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"
#include "treehouse/visit/monthly_pass_bonus.h"

namespace {

using namespace treehouse;

TEST(SocialTexts, StampPicturesHaveAtLeastTwoDigits) {
  EXPECT_EQ(stampIcon(1), "Texture2D/Icon_Stamp/icon_stamp_01");
  EXPECT_EQ(stampIcon(12), "Texture2D/Icon_Stamp/icon_stamp_12");
  EXPECT_EQ(stampIcon(100), "Texture2D/Icon_Stamp/icon_stamp_100");
}

TEST(SocialTexts, MarksOfFollowingAndRanking) {
  EXPECT_EQ(FollowMarkSprite(true, true), 1);
  EXPECT_EQ(FollowMarkSprite(true, false), 2);
  EXPECT_EQ(FollowMarkSprite(false, true), 3);
  EXPECT_EQ(FollowMarkSprite(false, false), 0);
  using enum RankMark;
  // The pairs sit on the edges of the groups, such as 10 and 11 or 100 and 101. A rank of 0 gets
  // the mark of first place.
  const std::pair<int, RankMark> ranks[] = {
      {0, Rank_1},     {1, Rank_1},       {2, Rank_2},        {3, Rank_3},         {4, Rank_4_10},
      {10, Rank_4_10}, {11, Rank_11_100}, {100, Rank_11_100}, {101, Rank_101_200}, {150, Rank_101_200}};
  for (const auto& [rank, mark] : ranks) EXPECT_EQ(RankMarkOf(rank), mark) << rank;
}

TEST(SocialTexts, PeriodsAreTheSevenDaysBeforeToday) {
  const DateTime now = DateTime::Of(2026, 6, 10, 12, 34);
  // Today is left out: from 10 June at 12:34 the period runs from the start of 3 June to the last
  // second of 9 June.
  EXPECT_EQ(WeekPeriodText("限定期間\u3000", now), "限定期間\u30002026/06/03\u300000:00:00～2026/06/09\u300023:59:59");
  EXPECT_EQ(LastUpdateText(now), "最後更新\u30002026/06/10\u300012:34");
  EXPECT_EQ(StampHistoryText(TreeHouseSocialUser::StampActionType::SEND_BY_MINE, now.AddHours(-3), now),
            "在3小時之前已送出");
  EXPECT_EQ(StampHistoryText(TreeHouseSocialUser::StampActionType::RECEIVE_BY_MINE, now, now), "在0秒之前已領取");
}

TEST(SocialTexts, TheReceivedStampsHeadline) {
  struct Case {
    std::int64_t received;
    int listed;
    bool battery;
    std::string headline;
    std::string note;
  };
  // The note comes when more were received than are listed, as with 30 against 20; at 3 against 3
  // it stays empty.
  const Case cases[] = {
      {30, 20, false, "貼圖30個", "※只顯示最新的20件"},
      {3, 3, true, "貼圖3個と電池", ""},
      {0, 0, true, "電池", ""},
      // A count without entries (or no log asked for) tells only the batteries.
      {5, 0, false, "", ""},
  };
  for (const Case& one : cases) {
    const ReceivedHeadline texts = ReceivedHeadlineOf(one.received, one.listed, one.battery);
    EXPECT_EQ(texts.headline, one.headline);
    EXPECT_EQ(texts.note, one.note);
  }
}

TEST(SocialTexts, AnotherPlayersNameCannotActAsMarkup) {
  const std::string text = ReceivedFromText("<color=red>壞</color>");
  // The tags survive StripMarkup, so they are shown as typed and do not colour the text.
  EXPECT_EQ(ui::StripMarkup(text), "由＜<color=red>壞</color>＞\n發送的貼圖");
  EXPECT_EQ(OwnedBatteriesText(12), "（持有數量\u300012）");
  EXPECT_EQ(ReceivedTimeText(DateTime::Of(2026, 6, 9, 8, 5)), "獲得時間：2026/06/09\u300008:05");
}

TEST(MonthlyPassBonus, RatiosInHundredthsOfAPerCent) {
  // The ratio is divided by 100 and closing zeros are dropped: 1250 gives 12.5 and 1200 gives 12,
  // while 1205 keeps its inner zero.
  const std::pair<int, std::string> ratios[] = {{1250, "12.5"}, {1205, "12.05"}, {1200, "12"}, {5, "0.05"}, {0, "0"}};
  for (const auto& [ratio, text] : ratios) EXPECT_EQ(KizunaRatioText(ratio), text);
}

}  // namespace
