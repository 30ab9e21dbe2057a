/*
 * Checks the arithmetic and lookups behind the chapter change window without opening it. The
 * ChapterChangeRules tests pass plain numbers for rows, map marks, arrows and lines, while the
 * completion tests build a small chapter tree and feed it server results. Rows count from the
 * newest chapter and marks from the oldest, so the two indices run against each other.
 */
#include <gmock/gmock.h>

#include "quest/top/quest_chapter_change_window_ctrl.h"
#include "tests/data/quest/quest_fixture.h"

namespace {

using ::testing::ElementsAre;
using Category = QuestStaticChapter::Category;

TEST(ChapterChangeRulesTest, TheListRunsNewestFirstAndTheMarksRunFromTheOldest) {
  // The chapter pointers are null, so the order has to come from the ids alone.
  QuestChapterChangeWindowCtrl::ChapterList chapters = {{1001, nullptr}, {1003, nullptr}, {1002, nullptr}};
  EXPECT_THAT(Select(ChapterChangeRules::Sorted(chapters), [](const auto& pair) { return pair.first; }),
              ElementsAre(1003, 1002, 1001));
  // Three chapters on a map of ten marks: the newest row lights the third mark, the oldest the first.
  EXPECT_EQ(ChapterChangeRules::MarkOf(3, 0, 10), 2);
  // The mark is count - 1 - row: 3 - 1 - 2 = 0 here, and 3 - 1 - 0 = 2 for the newest row.
  EXPECT_EQ(ChapterChangeRules::MarkOf(3, 2, 10), 0);
  // Twelve chapters and ten marks: the newest two have none.
  EXPECT_EQ(ChapterChangeRules::MarkOf(12, 1, 10), -1);
  // 12 - 1 - 2 = 9 is the last of ten marks. Row 1 would need mark 10, which doesn't exist and
  // gives -1, as does a row past the end of the list.
  EXPECT_EQ(ChapterChangeRules::MarkOf(12, 2, 10), 9);
  EXPECT_EQ(ChapterChangeRules::MarkOf(3, 5, 10), -1);
}

TEST(ChapterChangeRulesTest, OnlyTheNineNewestChaptersShow) {
  const auto shown = [](int pairs) {
    int count = 0;
    // Tries twelve rows, more than the limit of nine, so that a row shown beyond the limit would
    // be counted.
    for (int i = 0; i < 12; ++i) count += ChapterChangeRules::RowShown(i, pairs) ? 1 : 0;
    return count;
  };
  EXPECT_EQ(shown(12), 9);
  EXPECT_EQ(shown(9), 9);
  EXPECT_EQ(shown(4), 4);
  EXPECT_FALSE(ChapterChangeRules::RowShown(-1, 4));
}

TEST(ChapterChangeRulesTest, TheCurrentMarkStaysOnARow) {
  EXPECT_EQ(ChapterChangeRules::CurrentRow(-1, 10), 0);
  EXPECT_EQ(ChapterChangeRules::CurrentRow(4, 10), 4);
  EXPECT_EQ(ChapterChangeRules::CurrentRow(14, 10), 9);
  // An empty list still gives row 0, not the -1 that clamping to count - 1 would give.
  EXPECT_EQ(ChapterChangeRules::CurrentRow(3, 0), 0);
}

TEST(ChapterChangeRulesTest, TheArrowsShowTowardsAnnouncedLinesWithContentOnly) {
  struct Case {
    bool left;
    int index;
    bool content, announced, shown;
  };
  // Both cases without the announcement would step onto index 1, from 0 to the right and from 2 to
  // the left, so the Mabrin line sits in the middle.
  const Case cases[] = {
      {true, 0, true, true, false},   // The first line has nothing on its left.
      {false, 2, true, true, false},  // Arc 2 has nothing on its right.
      {false, 0, true, true, true},   {true, 1, true, true, true},
      {false, 1, false, true, false},  // The neighbour has no playable map for the difficulty.
      {false, 0, true, false, false},  // The Mabrin line is not announced yet.
      {true, 2, true, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChapterChangeRules::ArrowShown(c.left, c.index, 3, c.content, c.announced), c.shown)
        << c.left << c.index << c.content << c.announced;
  }
  // The step wraps round at both ends, although ArrowShown hides the arrows there.
  EXPECT_EQ(ChapterChangeRules::SteppedIndex(0, true, 3), 2);
  EXPECT_EQ(ChapterChangeRules::SteppedIndex(2, false, 3), 0);
  EXPECT_EQ(ChapterChangeRules::SteppedIndex(1, false, 3), 2);
  EXPECT_EQ(ChapterChangeRules::LineSprite(Category::STORY2), 3);
  EXPECT_EQ(ChapterChangeRules::LineSprite(Category::MABRIN), 2);
  EXPECT_EQ(ChapterChangeRules::LineSprite(Category::STORY), 1);
}

class ChapterCompletionTest : public QuestTest {
 protected:
  ChapterCompletionTest() {
    // Chapter 8 has three maps of one group each; map 83's group holds two quests.
    AddRows<MstQuestChapterData>({{.chapterId = 8, .category = 1}});
    AddRows<MstQuestMapData>({{81, 8}, {82, 8}, {83, 8}});
    AddRows<MstQuestQuestgroupData>({{811, 81}, {821, 82}, {831, 83}});
    AddRows<MstQuestQuestoneData>({{8111, 811}, {8211, 821}, {8311, 831}, {8312, 831}});
    BuildTables();
  }
  // Reads the dynamic data at the time of the call, so it has to be called again after each
  // update. The chapter must exist, as the lookup is dereferenced unchecked.
  static ChapterChangeRules::Completion Of(int chapterId) {
    return ChapterChangeRules::CompletionOf(*ValueOr(Tree().chapterDataMap, chapterId), *Quests().QuestDynamicData);
  }
};

TEST_F(ChapterCompletionTest, AMapIsCompleteOnceEveryQuestOfItsGroupHasEveryMission) {
  // Only map 81 counts. Map 82's quest has eval 3 instead of the full 7, and map 83 lacks a result
  // for 8312 although 8311 is full.
  Quests().UpdateUserDataByServer({{.quest_id = 8111, .eval = 7, .clear_num = 1},
                                   {.quest_id = 8211, .eval = 3, .clear_num = 1},
                                   {.quest_id = 8311, .eval = 7, .clear_num = 1}});
  const auto one = Of(8);
  EXPECT_EQ(one.complete, 1);
  EXPECT_EQ(one.maps, 3);
  EXPECT_FALSE(one.all());

  Quests().UpdateUserDataByServer({{.quest_id = 8111, .eval = 7, .clear_num = 1},
                                   {.quest_id = 8211, .eval = 7, .clear_num = 1},
                                   {.quest_id = 8311, .eval = 7, .clear_num = 1},
                                   {.quest_id = 8312, .eval = 7, .clear_num = 1}});
  const auto all = Of(8);
  EXPECT_EQ(all.complete, 3);
  EXPECT_TRUE(all.all());
}

}  // namespace
