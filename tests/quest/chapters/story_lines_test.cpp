/*
 * Checks how the story's chapters are listed by category and mode, and how its lines are told
 * apart and offered in the line switch. The listing tests read the shared quest manager, so the
 * fixture builds a tree and the player's progress for them. The other tests use plain TEST, since
 * their answers depend on the category, count or index passed in. A chapter is listed once the
 * player holds a quest on one of its maps.
 */
#include "quest/chapters/story_lines.h"

#include <gmock/gmock.h>

#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "tests/support/data/data_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Category = QuestStaticChapter::Category;

// Arc 1 of the main story with the normal chapters 1001, 1002 and 1005 and the hard twins 2001 and 2002; chapter 1005
// holds the lowest map. The twin 2002 and chapter 1003 own no map that the player holds.
class StoryLinesTest : public DataTest {
 protected:
  StoryLinesTest() {
    // The twins 2001 and 2002 carry the same category as the normal chapters, so the two modes can
    // be told apart just by which chapters are named in a hardChapterId.
    AddRows<MstQuestChapterData>({{.chapterId = 1001, .category = 1, .hardChapterId = 2001},
                                  {.chapterId = 1002, .category = 1, .hardChapterId = 2002},
                                  {.chapterId = 1003, .category = 1},
                                  {.chapterId = 1005, .category = 1},
                                  {.chapterId = 2001, .category = 1},
                                  {.chapterId = 2002, .category = 1},
                                  {.chapterId = 9001, .category = 9}});
    // Map 10001 belongs to chapter 1005, so an order by chapter id and an order by lowest map give
    // different lists.
    AddRows<MstQuestMapData>({{10011, 1001},
                              {10012, 1001},
                              {10021, 1002},
                              {10031, 1003},
                              {10001, 1005},
                              {20011, 2001},
                              {20021, 2002},
                              {90011, 9001}});
    std::vector<MstQuestQuestgroupData> groups;
    std::vector<MstQuestQuestoneData> quests;
    // Gives each map one group and one quest with ids derived from its own: map 10011 gets group
    // 100111 and quest 1001111.
    for (const int map : {10011, 10012, 10021, 10031, 10001, 20011, 20021, 90011}) {
      groups.push_back({.questGroupId = map * 10 + 1, .mapId = map});
      quests.push_back({.questOneId = map * 100 + 11, .questGroupId = map * 10 + 1});
    }
    AddRows(groups);
    AddRows(quests);
    // The tree is built from the rows added above, so it comes after them and before the progress
    // that refers to its quests.
    BuildTables();
    // Quests 1003111 and 2002111 are left out, which keeps chapters 1003 and 2002 off the lists.
    DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = 1001111},
                                                   {.quest_id = 1001211},
                                                   {.quest_id = 1002111},
                                                   {.quest_id = 1000111},
                                                   {.quest_id = 2001111},
                                                   {.quest_id = 9001111}});
  }

  // Reduces the entries to their chapter ids in list order, so that a test can compare contents
  // and order at once.
  static std::vector<int> Chapters(Category category, StoryLines::ChapterMode mode) {
    return Select(StoryLines::GetChapterDataByCategory(category, mode), [](const auto& entry) { return entry.first; });
  }
};

TEST_F(StoryLinesTest, ADifficultyListsItsChaptersInTheOrderOfTheirLowestHeldMap) {
  // The lowest held maps are 10001, 10011, 10021 and 20011, which puts 1005 first. Chapter 1001
  // holds two maps but appears once.
  EXPECT_THAT(Chapters(Category::STORY, StoryLines::kAllModes), ElementsAre(1005, 1001, 1002, 2001));
  // Another negative mode acts like kAllModes, whereas the unknown mode 2 below matches no
  // chapter.
  EXPECT_THAT(Chapters(Category::STORY, static_cast<StoryLines::ChapterMode>(-7)), ElementsAre(1005, 1001, 1002, 2001));
  // 1002 is listed as normal although its twin 2002 is not held: the modes are filtered
  // separately.
  EXPECT_THAT(Chapters(Category::STORY, StoryLines::kNormalMode), ElementsAre(1005, 1001, 1002));
  EXPECT_THAT(Chapters(Category::STORY, StoryLines::kHardMode), ElementsAre(2001));
  EXPECT_THAT(Chapters(Category::STORY, static_cast<StoryLines::ChapterMode>(2)), IsEmpty());
  EXPECT_THAT(Chapters(Category::MABRIN, StoryLines::kNormalMode), ElementsAre(9001));
  EXPECT_THAT(Chapters(Category::STORY2, StoryLines::kAllModes), IsEmpty());
}

TEST_F(StoryLinesTest, EachChapterIsListedWithItsOwnRecord) {
  const auto chapters = StoryLines::GetChapterDataByCategory(Category::STORY, StoryLines::kHardMode);
  // Stops the test on a wrong size, since the next line reads the first entry.
  ASSERT_EQ(chapters.size(), 1U);
  EXPECT_EQ(chapters[0].second->chapterId, 2001);
}

TEST(StoryLines, TheLinesOfTheMainStory) {
  struct Case {
    Category category;
    bool main, part1, part1_5, part2;
    int lineIndex;
    std::string_view mapPath;
  };
  for (const Case& c :
       std::vector<Case>{{Category::STORY, true, true, false, false, 0, StoryLines::MainStoryMapPath},
                         {Category::MABRIN, true, false, true, false, 1, StoryLines::MabrinMapPath},
                         {Category::STORY2, true, false, false, true, 2, StoryLines::MainStory2MapPath},
                         {Category::SIDE_STORY, false, false, false, false, 0, StoryLines::MainStoryMapPath},
                         {Category::EVENT, false, false, false, false, 0, StoryLines::MainStoryMapPath},
                         {Category::INVALID, false, false, false, false, 0, StoryLines::MainStoryMapPath}}) {
    SCOPED_TRACE(EnumName(c.category));
    EXPECT_EQ(StoryLines::IsMainStory(c.category), c.main);
    EXPECT_EQ(StoryLines::IsMainStoryPart1(c.category), c.part1);
    EXPECT_EQ(StoryLines::IsMainStoryPart1_5(c.category), c.part1_5);
    EXPECT_EQ(StoryLines::IsMainStoryPart2(c.category), c.part2);
    EXPECT_EQ(StoryLines::LineIndex(c.category), c.lineIndex);
    EXPECT_EQ(StoryLines::GetMainStoryMapPath(c.category), c.mapPath);
  }
  // The overloads that take a count use the numbers of LineIndex, 0, 1 and 2; the counts -1 and 3
  // on either side belong to no part and do not wrap round.
  for (int count = -1; count <= 3; ++count) {
    EXPECT_EQ(StoryLines::IsMainStoryPart1(count), count == 0) << count;
    EXPECT_EQ(StoryLines::IsMainStoryPart1_5(count), count == 1) << count;
    EXPECT_EQ(StoryLines::IsMainStoryPart2(count), count == 2) << count;
  }
}

TEST(StoryLines, TheSwitchListsTheLinesBeforeAndAfterTheCurrentOne) {
  const std::vector<Category> lines = {Category::STORY, Category::MABRIN, Category::STORY2};
  struct Case {
    int index;
    std::vector<Category> left, right;
  };
  // For 0 to 2 the current line is in neither list. At -1 no line is current, so all three stand
  // on the right. An index past the end is not the same as the last one: at 2 the right is empty,
  // while at 3 and 9 STORY2 stands there and the other two on the left.
  for (const Case& c : std::vector<Case>{{-1, {}, {Category::STORY, Category::MABRIN, Category::STORY2}},
                                         {0, {}, {Category::MABRIN, Category::STORY2}},
                                         {1, {Category::STORY}, {Category::STORY2}},
                                         {2, {Category::STORY, Category::MABRIN}, {}},
                                         {3, {Category::STORY, Category::MABRIN}, {Category::STORY2}},
                                         {9, {Category::STORY, Category::MABRIN}, {Category::STORY2}}}) {
    EXPECT_EQ(StoryLines::GetBtnLeftCategoryList(c.index, lines), c.left) << c.index;
    EXPECT_EQ(StoryLines::GetBtnRightCategoryList(c.index, lines), c.right) << c.index;
  }
  // Without lines both sides are empty, though index 1 points past the end of the list.
  EXPECT_THAT(StoryLines::GetBtnLeftCategoryList(1, {}), IsEmpty());
  EXPECT_THAT(StoryLines::GetBtnRightCategoryList(1, {}), IsEmpty());
}

}  // namespace
