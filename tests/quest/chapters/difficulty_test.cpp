/*
 * Builds a small quest tree in the shared quest manager and asks the Difficulty functions which
 * quest opens hard mode, whether a selection may enter it and where a switch leads. The fixture
 * fills the tables, builds the tree and then records the quests the player holds, so the tests
 * start from one known progress. A switch keeps its mode counter and the map of each mode in a
 * DifficultyState that the caller owns.
 */
#include "quest/chapters/difficulty.h"

#include <gmock/gmock.h>

#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "tests/support/data/data_test.h"

namespace {

using Category = QuestStaticChapter::Category;
using Difficulty::ChapterAndMap;
using Difficulty::DifficultyState;

// Arc 2 of the main story: the normal chapters 1201 and 1202 name the twins 1211 and 1212, 1203 has none. The twin
// 1211's first quest needs 1201111; the player holds 1211 but not 1212.
class DifficultyTest : public DataTest {
 protected:
  DifficultyTest() {
    // The twins share the category of the normal chapters; what marks 1211 and 1212 as hard is
    // that another row names them in hardChapterId.
    AddRows<MstQuestChapterData>({{.chapterId = 1201, .category = 12, .chapterName = "1章", .hardChapterId = 1211},
                                  {.chapterId = 1202, .category = 12, .hardChapterId = 1212},
                                  {.chapterId = 1203, .category = 12},
                                  {.chapterId = 1211, .category = 12},
                                  {.chapterId = 1212, .category = 12}});
    AddRows<MstQuestMapData>(
        {{12011, 1201}, {12021, 1202}, {12031, 1203}, {12111, 1211}, {12112, 1211}, {12121, 1212}});
    // Group 121112 stands before 121111, so a lookup that took the first row instead of the lowest
    // id would start from quest 1211121 and answer 1203111.
    AddRows<MstQuestQuestgroupData>({{.questGroupId = 120111, .mapId = 12011, .titleName = "第3話"},
                                     {120211, 12021},
                                     {120311, 12031},
                                     {121112, 12111},
                                     {121111, 12111},
                                     {121121, 12112},
                                     {121211, 12121}});
    // Quest 1211112 likewise precedes 1211111. The candidates for the first quest name different
    // prerequisites, 1202111, 1201111 and 1203111, so the answer tells which one was picked.
    AddRows<MstQuestQuestoneData>({{.questOneId = 1201111, .questGroupId = 120111},
                                   {.questOneId = 1202111, .questGroupId = 120211},
                                   {.questOneId = 1203111, .questGroupId = 120311},
                                   {.questOneId = 1211112, .questGroupId = 121111, .relQuestId1 = 1202111},
                                   {.questOneId = 1211111, .questGroupId = 121111, .relQuestId1 = 1201111},
                                   {.questOneId = 1211121, .questGroupId = 121112, .relQuestId1 = 1203111},
                                   {.questOneId = 1211211, .questGroupId = 121121},
                                   {.questOneId = 1212111, .questGroupId = 121211}});
    BuildTables();
    // Entries without clear_num are held but not cleared. Holding 1211111 is what makes the twin
    // 1211 count as held.
    Hold({{.quest_id = 1201111, .eval = 1, .clear_num = 1},
          {.quest_id = 1202111},
          {.quest_id = 1203111},
          {.quest_id = 1211111}});
  }

  static void Hold(const std::vector<Protocol::Quest>& quests) {
    DataManager::DmQuest().UpdateUserDataByServer(quests);
  }
  static const QuestStaticData& Tree() { return *DataManager::DmQuest().QuestStaticData; }
};

// In C++ -1 % 2 is -1, so a check for a remainder of 1 would take -1 for normal mode.
TEST(Difficulty, TheCountersParityIsTheMode) {
  for (const auto& [count, normal] : std::vector<std::pair<int, bool>>{
           {0, true}, {1, false}, {2, true}, {3, false}, {4, true}, {-1, false}, {-2, true}}) {
    EXPECT_EQ(Difficulty::IsNormalMode(count), normal) << count;
  }
}

TEST_F(DifficultyTest, TheReleaseQuestIsThePrerequisiteOfTheFirstQuestOfTheFirstTwin) {
  const auto release = Difficulty::GetQuestOnePackDataForReleaseIdStoryHardMode(Category::STORY2);
  ASSERT_TRUE(release);
  EXPECT_EQ(release->questOne->questId, 1201111);
  // The text joins the chapter's name 1章, the group's title 第3話 and 通關.
  EXPECT_EQ(Difficulty::HardModeLockText(release.Get()), "1章第3話通關");
  EXPECT_EQ(Difficulty::HardModeLockText(nullptr), "沒有關卡資訊");
  EXPECT_TRUE(Difficulty::IsHardModeReleased(Category::STORY2));
}

TEST_F(DifficultyTest, ALineWithoutAFirstTwinOrOutsideTheMainStoryHasNoReleaseQuest) {
  EXPECT_EQ(Difficulty::ReleaseQuestIdForHardMode(Tree(), {12011, 12021}, Category::SIDE_STORY), 0);
  EXPECT_EQ(Difficulty::ReleaseQuestIdForHardMode(Tree(), {}, Category::STORY2), 0);
  // The lowest map is the one that counts, wherever it stands in the list.
  EXPECT_EQ(Difficulty::ReleaseQuestIdForHardMode(Tree(), {12031}, Category::STORY2), 0);
  // Taken in list order, 12031 would lead to chapter 1203, which has no twin, and give 0.
  EXPECT_EQ(Difficulty::ReleaseQuestIdForHardMode(Tree(), {12031, 12011}, Category::STORY2), 1201111);
  // Starting from 12021 would give 0 as well: its twin 1212 opens with a quest that has no
  // prerequisite.
  EXPECT_EQ(Difficulty::ReleaseQuestIdForHardMode(Tree(), {12021, 12011}, Category::STORY2), 1201111);
  EXPECT_FALSE(Difficulty::GetQuestOnePackDataForReleaseIdStoryHardMode(Category::STORY));
}

TEST_F(DifficultyTest, HardModeStaysShutUntilTheReleaseQuestIsCleared) {
  // Sending the release quest again without clear_num replaces the fixture's cleared record:
  // holding it is not enough.
  Hold({{.quest_id = 1201111}, {.quest_id = 1211111}});
  EXPECT_FALSE(Difficulty::IsHardModeReleased(Category::STORY2));
  // MABRIN has no chapter here and so no release quest, which reads as shut.
  EXPECT_FALSE(Difficulty::IsHardModeReleased(Category::MABRIN));
}

TEST_F(DifficultyTest, ASelectionMayEnterHardModeWhenItsTwinOrTheReleaseQuestsTwinIsHeld) {
  struct Case {
    int chapterId;
    bool enabled;
    int rewritten;
  };
  // 1211 is held and is the twin of 1201, so both keep their chapter. 1202 and 1212 lack a held
  // twin and 1203 has none, so they fall back to 1201, the chapter of the release quest. 999 has
  // no record and is refused.
  for (const Case& c : std::vector<Case>{{1211, true, 1211},
                                         {1201, true, 1201},
                                         {1202, true, 1201},
                                         {1203, true, 1201},
                                         {1212, true, 1201},
                                         {999, false, 999}}) {
    QuestUtil::SelectData kept{.chapterId = c.chapterId, .mapId = 5, .questCategory = Category::STORY2};
    // The flag decides whether chapterId may be rewritten; the answer is the same either way.
    EXPECT_EQ(Difficulty::IsEnableHardMode(kept, false), c.enabled) << c.chapterId;
    EXPECT_EQ(kept.chapterId, c.chapterId);
    QuestUtil::SelectData moved = kept;
    EXPECT_EQ(Difficulty::IsEnableHardMode(moved, true), c.enabled) << c.chapterId;
    EXPECT_EQ(moved.chapterId, c.rewritten) << c.chapterId;
    EXPECT_EQ(moved.mapId, 5);
  }
  // Without a release quest only a chapter with a held twin may switch.
  const auto hardList = QuestUtil::CreateHardChapterDataList({.questCategory = Category::STORY2});
  int chapterId = 1202;
  EXPECT_FALSE(Difficulty::IsEnableHardMode(Tree(), hardList, 0, chapterId, true));
  EXPECT_EQ(chapterId, 1202);
}

TEST_F(DifficultyTest, SwitchingThereAndBackReturnsToTheMapOfEachMode) {
  DifficultyState state;
  ChapterAndMap selection{1201, 12011};
  Difficulty::SwitchDifficulty(Tree(), state, selection);
  EXPECT_EQ(state.selectDifficultCount, 1);
  EXPECT_EQ(selection.chapterId, 1211);
  EXPECT_EQ(selection.mapId, 0);  // Hard mode was never left; the panel works from the chapter.
  // Picks the second map of 1211, so its return below cannot be mistaken for the 0 of a first
  // visit or for the lowest map 12111.
  selection.mapId = 12112;
  Difficulty::SwitchDifficulty(Tree(), state, selection);
  EXPECT_EQ(selection.chapterId, 1201);
  EXPECT_EQ(selection.mapId, 12011);
  Difficulty::SwitchDifficulty(Tree(), state, selection);
  EXPECT_EQ(selection.chapterId, 1211);
  EXPECT_EQ(selection.mapId, 12112);
  EXPECT_EQ(state.selectDifficultCount, 3);
}

TEST_F(DifficultyTest, AChapterWithoutATwinOrRecordKeepsTheSelection) {
  for (const int chapterId : {1203, 999}) {
    DifficultyState state;
    ChapterAndMap selection{chapterId, 12031};
    Difficulty::SwitchDifficulty(Tree(), state, selection);
    EXPECT_EQ(selection.chapterId, chapterId);
    EXPECT_EQ(selection.mapId, 12031);
    // The counter moves even when the selection cannot, so the mode is now hard while the chapter
    // stays as it was.
    EXPECT_EQ(state.selectDifficultCount, 1);
  }
}

}  // namespace
