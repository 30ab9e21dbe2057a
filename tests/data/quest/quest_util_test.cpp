/*
 * Tests the parts of QuestUtil that decide from cleared quests and start times what the player may
 * open or see. The fixture adds two story lines to the common tree, builds it and then sends
 * progress records whose states differ: cleared, only played, or cleared without a row in the
 * tables. The tests pass mode rows and progress in directly, or set them on the data managers for
 * the functions that read them there.
 */
#include "data/quest/quest_util.h"

#include "tests/data/quest/quest_fixture.h"

namespace {

using QuestUtil::Category;
using QuestUtil::ModeCategory;
using Mode = DataManagerServerMst::ModeReleaseData;

class QuestUtilTest : public QuestTest {
 protected:
  QuestUtilTest() {
    // The side story of chapter 7 opens its map in two days; the Mabrin story of chapter 6 opened yesterday.
    AddRows<MstQuestChapterData>({{.chapterId = 6, .category = 9}, {.chapterId = 7, .category = 6}});
    AddRows<MstQuestMapData>({{.mapId = 71, .chapterId = 7, .startDatetime = TimeInDays(2)},
                              {.mapId = 61, .chapterId = 6, .startDatetime = TimeInDays(-1)}});
    // The rows are out of order: group 621 stands before 611 and quest 6112 before 6111. The first
    // quest of map 61 is still 6111, so the ids decide and not the order of the rows.
    AddRows<MstQuestQuestgroupData>({{621, 61}, {611, 61}});
    AddRows<MstQuestQuestoneData>({{.questOneId = 6211, .questGroupId = 621, .relQuestId1 = 1111},
                                   {.questOneId = 6112, .questGroupId = 611, .relQuestId1 = 2111},
                                   {.questOneId = 6111,
                                    .questGroupId = 611,
                                    .relQuestId1 = 0,
                                    .relQuestId2 = 3111,
                                    .relQuestType2 = 2,
                                    .relQuestId3 = 4111}});
    BuildTables();
    // 1111 is cleared with every mission, 2111 with some, 3111 played and lost; 4111 was never played. 7777 is not in
    // the tables.
    Quests().UpdateUserDataByServer({{.quest_id = 1111, .eval = 7, .clear_num = 1},
                                     {.quest_id = 7777, .eval = 7, .clear_num = 1},
                                     {.quest_id = 2111, .eval = 1, .clear_num = 2},
                                     {.quest_id = 3111, .play_num = 1}});
  }

  static const QuestDynamicData& Progress() { return *Quests().QuestDynamicData; }
};

TEST_F(QuestUtilTest, EachCategoryIsOpenedByTheQuestOfItsModeAndTheOthersByTheGrowthQuests) {
  // GrowthQuest and FriendsStory have two rows, and the first of each counts: 11 and 31, not 99
  // and 98. STORY and the other categories without a mode of their own, even the unknown value 40,
  // fall back to the growth row.
  const std::vector<Mode> modes = {
      {ModeCategory::FriendsStory, 31}, {ModeCategory::GrowthQuest, 11}, {ModeCategory::BrisaDiary, 32},
      {ModeCategory::TrainingMode, 33}, {ModeCategory::Mabrin, 34},      {ModeCategory::EtceteraQuest, 35},
      {ModeCategory::MainStory2, 36},   {ModeCategory::GrowthQuest, 99}, {ModeCategory::FriendsStory, 98}};
  const std::vector<std::pair<Category, int>> cases = {
      {Category::GROW, 11},     {Category::CHARA, 31},          {Category::SIDE_STORY, 32},
      {Category::TRAINING, 33}, {Category::MABRIN, 34},         {Category::ETCETERA, 35},
      {Category::STORY2, 36},   {Category::STORY, 11},          {Category::EVENT, 11},
      {Category::PVP, 11},      {Category::TUTORIAL, 11},       {Category::SCENARIO_SP_PVP, 11},
      {Category::INVALID, 11},  {static_cast<Category>(40), 11}};
  for (const auto& [category, quest] : cases) {
    EXPECT_EQ(QuestUtil::ClearConditionQuestOneId(modes, category), quest) << EnumName(category);
  }
  // Without a growth row the fallback has nothing to find and the result is 0, an id that counts
  // as not cleared.
  EXPECT_EQ(QuestUtil::ClearConditionQuestOneId({{ModeCategory::FriendsStory, 31}}, Category::STORY), 0);
}

TEST_F(QuestUtilTest, AQuestCountsAsClearedOnlyWithAClearOnItsRecord) {
  const std::vector<std::pair<int, bool>> cases = {
      {1111, true}, {2111, true}, {3111, false}, {4111, false}, {0, false}};
  for (const auto& [quest, cleared] : cases) EXPECT_EQ(QuestUtil::IsCleared(Progress(), quest), cleared) << quest;
}

TEST_F(QuestUtilTest, ThePlayersModeRowsDecideWhichButtonIsGreyedOut) {
  // The function reads these rows from the manager. It returns true once the quest of the mode is
  // cleared: 1111 is, 3111 was only played. EVENT has no mode of its own and follows the growth
  // row.
  DataManager::DmServerMst().ModeReleaseDataList = {{ModeCategory::GrowthQuest, 1111},
                                                    {ModeCategory::FriendsStory, 3111}};
  EXPECT_TRUE(QuestUtil::ClearConditionGrayOutButton(Category::GROW));
  EXPECT_TRUE(QuestUtil::ClearConditionGrayOutButton(Category::EVENT));
  EXPECT_FALSE(QuestUtil::ClearConditionGrayOutButton(Category::CHARA));
  // No row of its mode: quest 0, which nobody clears.
  EXPECT_FALSE(QuestUtil::ClearConditionGrayOutButton(Category::MABRIN));
}

TEST_F(QuestUtilTest, ThePartnerIsAwayOnlyBetweenLeavingAndComingBack) {
  struct Case {
    std::vector<Mode> modes;
    bool shown;
  };
  // The partner disappears when the quest of TaviInactive is cleared and comes back when that of
  // TaviReturns is. Both need a clear and a row in the tables, so the cleared 7777 neither hides
  // the partner nor brings it back.
  const std::vector<Case> cases = {
      {{}, true},
      {{{ModeCategory::TaviInactive, 4111}}, true},
      {{{ModeCategory::TaviInactive, 3111}}, true},
      {{{ModeCategory::TaviInactive, 1111}}, false},
      {{{ModeCategory::TaviInactive, 1111}, {ModeCategory::TaviReturns, 4111}}, false},
      {{{ModeCategory::TaviInactive, 1111}, {ModeCategory::TaviReturns, 2111}}, true},
      // Cleared, but not in the tables.
      {{{ModeCategory::TaviInactive, 1111}, {ModeCategory::TaviReturns, 7777}}, false},
      {{{ModeCategory::TaviInactive, 7777}}, true},
      // The first row of a mode counts.
      {{{ModeCategory::TaviInactive, 4111}, {ModeCategory::TaviInactive, 1111}}, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(QuestUtil::IsDispTavi(cases[i].modes, Tree(), Progress()), cases[i].shown) << i;
  }
}

TEST_F(QuestUtilTest, AStoryLineIsAnnouncedOnceOneOfItsMapsHasStarted) {
  const DateTime now = TimeManager::Now();
  // The start itself counts: the side story map opens two days from now and is announced at
  // exactly 2. The Mabrin map opened yesterday, so two days back it is not announced yet.
  const std::vector<std::tuple<Category, int, bool>> cases = {
      {Category::MABRIN, 0, true},     {Category::MABRIN, -2, false},   {Category::SIDE_STORY, 0, false},
      {Category::SIDE_STORY, 2, true}, {Category::SIDE_STORY, 3, true}, {Category::EVENT, 9, false}};
  for (const auto& [category, days, started] : cases) {
    EXPECT_EQ(QuestUtil::HasStartedMap(Tree(), category, now.AddDays(days)), started) << EnumName(category) << days;
  }
  EXPECT_TRUE(QuestUtil::IsUnLockInformationMabrinQuest(now));
  EXPECT_FALSE(QuestUtil::IsUnLockInformationMabrinQuest(now.AddDays(-2)));
}

// The first condition of quest 6111 has id 0 and is left out, so the second and third move up to
// index 0 and 1 in their old order, the type staying with its quest.
TEST_F(QuestUtilTest, AMapIsOpenedByTheConditionsOfItsFirstQuest) {
  const auto conditions = QuestUtil::GetEnableReleaseConditionsList(61);
  ASSERT_EQ(conditions.size(), 2U);
  EXPECT_EQ(std::tuple(conditions[0].questId, conditions[0].questType), std::tuple(3111, 2));
  EXPECT_EQ(conditions[1].questId, 4111);
  // Its first quest has no condition at all; an unknown map has no quests.
  EXPECT_TRUE(QuestUtil::GetEnableReleaseConditionsList(11).empty());
  EXPECT_TRUE(QuestUtil::GetEnableReleaseConditionsList(999).empty());
}

}  // namespace
