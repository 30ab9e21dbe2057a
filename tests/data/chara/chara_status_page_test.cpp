/*
 * Pins down the exact texts of the character status page: stat rows, bonus ratios, board lines,
 * page numbers and the mark on TRY cards. The functions are plain conversions from numbers to
 * strings, with an optional for a line that is to be hidden. Amounts go through a writer passed in
 * by the caller, which the tests replace with one that leaves visible marks.
 */
#include "data/chara/chara_status_page.h"

#include <gmock/gmock.h>

namespace CharaStatusPage {
namespace {

using testing::ElementsAre;
using testing::Eq;
using testing::Optional;

// Marks what went through the screen's amount writer.
std::string Marked(std::int64_t amount) { return "<" + std::to_string(amount) + ">"; }

TEST(CharaStatusPageTest, StatRowsWriteTheCountsAsAmountsAndPutTheFullWidthPercentAfterAvoid) {
  const PrjUtil::ParamPreset param{.hp = 1001, .atk = 200, .def = 150, .avoid = 35};
  // 801 (0.8 × 1001 rounded up) + 600 + 300; promotions and avoid are no amounts.
  EXPECT_THAT(StatusTexts(param, 2, 5, 12, Marked),
              ElementsAre("<1701>", "2/5", "<1001>", "<200>", "<150>", "3.5％", "<12>"));
  // Index 5 is the avoid row. Unlike the bonus and board lines, a zero is written out here and not
  // hidden.
  EXPECT_EQ(StatusTexts({}, 0, 0, 0, Marked).at(5), "0.0％");
  EXPECT_EQ(DamageFlagText(15), "＋1.5％");
  EXPECT_EQ(DamageFlagText(0), "＋0.0％");
}

TEST(CharaStatusPageTest, BonusRatiosDropNeedlessZerosAndHideWhenZero) {
  // The ratio counts thousandths on top of 1, so 200 reads x1.2. 125 makes 1.125, which is rounded
  // to two decimals as x1.13.
  const struct {
    int ratio;
    std::optional<std::string> text;
  } cases[] = {{0, std::nullopt}, {200, "x1.2"}, {1000, "x2"}, {1500, "x2.5"}, {125, "x1.13"}, {50, "x1.05"}};
  for (const auto& [ratio, text] : cases) EXPECT_EQ(BonusRatioText(ratio), text) << ratio;
}

TEST(CharaStatusPageTest, BoardLinesUseAPlainPlusAndAHalfWidthPercent) {
  PelkaBoardBonusParam board;
  board.Hp = 100;  // 80
  board.Attack = 0;
  board.Difence = 5;  // 10
  board.Avoid = 15;
  board.TryDamage = 20;
  const auto lines = BoardPlusTexts(board);
  // The first line is the weighted total, 80 + 10. Attack adds nothing to it and has no line of
  // its own.
  EXPECT_THAT(lines[0], Optional(Eq("+90")));
  EXPECT_THAT(lines[1], Optional(Eq("+100")));
  EXPECT_EQ(lines[2], std::nullopt);
  EXPECT_THAT(lines[3], Optional(Eq("+5")));
  EXPECT_THAT(lines[4], Optional(Eq("+1.5%")));
  EXPECT_EQ(lines[5], std::nullopt);
  EXPECT_THAT(lines[6], Optional(Eq("+2.0%")));
  EXPECT_EQ(lines[7], std::nullopt);
  for (const auto& line : BoardPlusTexts({})) EXPECT_EQ(line, std::nullopt);
}

TEST(CharaStatusPageTest, TwoBonusPagesAreShownTwiceAndNumberedAsTwo) {
  std::vector<std::optional<int>> pages{7, 8};
  ASSERT_TRUE(DoubleTwoPages(pages));
  // The two pages are repeated up to four entries, but the last entry is empty. The numbering
  // still treats it as the second page.
  EXPECT_THAT(pages, ElementsAre(Optional(7), Optional(8), Optional(7), std::nullopt));
  std::vector<std::string> numbers;
  for (int page = 0; page < 4; ++page) numbers.push_back(PageNumberText(page, 4, true));
  EXPECT_THAT(numbers, ElementsAre("1/2", "2/2", "1/2", "2/2"));
  // An empty entry counts towards the length, so this is a list of three and stays untouched.
  std::vector<std::optional<int>> three{1, 2, std::nullopt};
  EXPECT_FALSE(DoubleTwoPages(three));
  EXPECT_EQ(three.size(), 3U);
  EXPECT_EQ(PageNumberText(2, 3, false), "3/3");
}

TEST(CharaStatusPageTest, TryCardsAreMarkedByTheirCondition) {
  // The limits 20 and 30 still belong to the lower mark.
  const std::pair<int, const char*> cases[] = {{0, "mark_trycondition_01"},
                                               {20, "mark_trycondition_01"},
                                               {21, "mark_trycondition_02"},
                                               {30, "mark_trycondition_02"},
                                               {31, "mark_trycondition_03"}};
  for (const auto& [param, mark] : cases) EXPECT_EQ(TryConditionMark(param), mark) << param;
}

}  // namespace
}  // namespace CharaStatusPage
