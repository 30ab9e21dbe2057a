// The archive of the sample world's veteran, as the client builds it from what it downloads.
#include <gmock/gmock.h>

#include "data/quest/data_manager_quest.h"
#include "story/archive/archive_chapters.h"
#include "tests/support/data/sample_world.h"

namespace {

using Category = QuestStaticChapter::Category;
using testing::ElementsAre;

TEST_F(SampleWorld, TheVeteransArchiveHoldsTheFirstChapterAndHerFriendsStory) {
  ASSERT_NO_FATAL_FAILURE(Enter("veteran"));
  DataManager::DmQuest().RequestGetUserQuestInfo();
  ASSERT_TRUE(Answered());
  const auto chapter = [](Category category) {
    const DataManagerQuest& quests = DataManager::DmQuest();
    return story_view::GetChapter(category, *quests.QuestStaticData, *quests.QuestDynamicData,
                                  story_view::PlayerArchiveFacts());
  };
  // The chapter's last quest is still to be played.
  const auto main = chapter(Category::STORY);
  EXPECT_THAT(main.chapterKey, ElementsAre(1001));
  EXPECT_THAT(main.chapterList.at(1001),
              ElementsAre(10010101, 10010102, 10010103, 10010201, 10010202, 10010203, 10010301, 10010302));
  const auto friends = chapter(Category::CHARA);
  EXPECT_THAT(friends.chapterKey, ElementsAre(1));
  EXPECT_THAT(friends.chapterList.at(1), ElementsAre(60010111, 60010121, 60010131));
  // Both stories of a map's last quest replay, the one before its battle first.
  const auto pack = DataManager::DmQuest().GetQuestOnePackData(10010103);
  EXPECT_THAT(story_view::ScriptsOf(*pack->questOne),
              ElementsAre("Main/Scenario_M_10010103_1", "Main/Scenario_M_10010103_2"));
}

}  // namespace
