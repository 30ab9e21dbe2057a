// The growth screen's frame rules, on cases worked out by hand.
#include "chara/grow/chara_grow_rules.h"

#include <gtest/gtest.h>

namespace {

using chara_grow::ListRows;
using chara_grow::NeighbourPosition;

TEST(CharaGrowRulesTest, TheListAlwaysHasARowMoreThanItsFullRows) {
  struct Case {
    int count;
    int rows;
  };
  // Three friends fill a row, so the expected figure is count / 3 + 1: 2 gives 1, while a full row
  // of 3 already gives 2 and 9 gives 4, the last row being empty.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{6, 3}, Case{7, 3}, Case{9, 4}}) {
    EXPECT_EQ(ListRows(c.count), c.rows) << c.count;
  }
}

TEST(CharaGrowRulesTest, TheArrowsWrapRoundAndAFriendNotListedCountsAsPositionMinusOne) {
  struct Case {
    int position;
    int count;
    bool right;
    int expected;
  };
  // Both directions step modulo the count. From -1 in a list of 5, right lands on 0, but left
  // lands on -2 + 5 = 3, not on the last position, 4.
  for (const Case c : {Case{4, 5, true, 0}, Case{0, 5, false, 4}, Case{2, 5, true, 3}, Case{2, 5, false, 1},
                       Case{0, 1, true, 0}, Case{0, 1, false, 0}, Case{-1, 5, true, 0}, Case{-1, 5, false, 3}}) {
    EXPECT_EQ(NeighbourPosition(c.position, c.count, c.right), c.expected)
        << c.position << " of " << c.count << (c.right ? " right" : " left");
  }
  // An empty list has no position to return, whatever the start or direction.
  EXPECT_EQ(NeighbourPosition(0, 0, true), std::nullopt);
  EXPECT_EQ(NeighbourPosition(-1, 0, false), std::nullopt);
}

TEST(CharaGrowRulesTest, NothingToPayShowsADash) {
  EXPECT_EQ(chara_grow::NeedGoldText(0), "-");
  EXPECT_EQ(chara_grow::NeedGoldText(320), "320");
  EXPECT_EQ(chara_grow::NeedGoldText(1010000), "1,010,000");
}

}  // namespace
