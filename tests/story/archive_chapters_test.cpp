/*
 * Checks which chapters and quests the story archive lists for each category, how its rows are
 * labelled, and how an episode is laid out and replayed. The fixture fills the tables with a small
 * world, builds them and then applies the player's quest records; its tests pass both, with a set
 * of ArchiveFacts, to GetChapter through one helper. The world is shared, so a row or a clear
 * added to the constructor can change the lists that several tests expect. The two tests at the
 * end need no tables and build their quests by hand.
 */
#include "story/archive/archive_chapters.h"

#include <gmock/gmock.h>

#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "tests/support/data/data_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Category = QuestStaticChapter::Category;
using story_view::ArchiveFacts;
using story_view::GetChapter;

// Chapter c holds maps 10c and up, a map m the groups 10m and up, a group g the quests 10g and up; only the quests
// that the tests replay have stories.
class ArchiveChaptersTest : public DataTest {
 protected:
  ArchiveChaptersTest() {
    // The rows differ in which texts they fill, so that the labels can be told apart: chapters 9,
    // 92 and 93 have a name and a title, 1, 5 and 8 a title alone.
    AddRows<MstQuestChapterData>({{.chapterId = 1, .category = 1, .chapterTitle = "起霧的草原"},
                                  {.chapterId = 2500, .category = 1, .chapterTitle = "遠方"},
                                  {.chapterId = 3, .category = 3, .chapterName = "朋友"},
                                  {.chapterId = 5, .category = 5, .chapterTitle = "風鈴祭"},
                                  {.chapterId = 6, .category = 5},
                                  {.chapterId = 7, .category = 5},
                                  {.chapterId = 8, .category = 6, .chapterTitle = "海風"},
                                  {.chapterId = 9, .category = 7, .chapterName = "序章", .chapterTitle = "漂來的旅人"},
                                  {.chapterId = 92, .category = 4, .chapterName = "比試", .chapterTitle = "規矩"},
                                  {.chapterId = 93, .category = 8, .chapterName = "道場", .chapterTitle = "修行"},
                                  {.chapterId = 94, .category = 10}});
    // Each pair is a map and its chapter. Chapters 3 and 7 have two maps each, so their lists must
    // be gathered across maps; chapter 8 has none and serves the labels only.
    AddRows<MstQuestMapData>({{11, 1},
                              {2501, 2500},
                              {31, 3},
                              {32, 3},
                              {51, 5},
                              {61, 6},
                              {71, 7},
                              {72, 7},
                              {91, 9},
                              {921, 92},
                              {931, 93},
                              {941, 94}});
    // The end counts in days from now, so -1 makes a group that is already over (511, 711) and 3
    // one that still runs (611, 721). A chara of 0 ties the group to no character.
    const auto group = [](int id, int map, int chara, int endInDays) {
      return MstQuestQuestgroupData{.questGroupId = id,
                                    .mapId = map,
                                    .titleName = "第1話",
                                    .storyName = "不見了的風鈴",
                                    .relCharaId = chara,
                                    .startDatetime = TimeInDays(-30),
                                    .endDatetime = TimeInDays(endInDays)};
    };
    AddRows<MstQuestQuestgroupData>({group(111, 11, 0, 900), group(25011, 2501, 0, 900), group(311, 31, 7, 900),
                                     group(321, 32, 8, 900), group(511, 51, 0, -1), group(611, 61, 0, 3),
                                     group(711, 71, 0, -1), group(721, 72, 0, 3), group(911, 91, 0, 900),
                                     group(9211, 921, 0, 900), group(9311, 931, 0, 900), group(9411, 941, 0, 900)});
    // A quest without a story gets an empty scenario id, which is what the archive goes by. Quest
    // 1114 below is written out because its only story comes after the quest.
    const auto quest = [](int id, int group, bool story) {
      return MstQuestQuestoneData{.questOneId = id,
                                  .questGroupId = group,
                                  .questOneName = "風起的早晨",
                                  .scenarioBeforeId = story ? "story_before" : ""};
    };
    // Some quests are here to be left out: 5112 has no story although its event is over, 6112 has
    // one but no clear while its event runs, and 7211 belongs to a group that still runs and has
    // no clear either.
    AddRows<MstQuestQuestoneData>(
        {quest(1111, 111, true),     quest(1112, 111, false),
         quest(1113, 111, true),     {.questOneId = 1114, .questGroupId = 111, .scenarioAfterId = "story_after"},
         quest(250111, 25011, true), quest(3111, 311, true),
         quest(3112, 311, true),     quest(3211, 321, true),
         quest(5111, 511, true),     quest(5112, 511, false),
         quest(6111, 611, true),     quest(6112, 611, true),
         quest(7111, 711, true),     quest(7211, 721, true),
         quest(11, 911, true),       quest(12, 911, true),
         quest(13, 911, true),       quest(14, 911, true),
         quest(21, 9211, true),      quest(50100, 9311, true),
         quest(10, 9411, true)});
    // Follows the last AddRows and precedes the player's records, which refer to the quests by the
    // ids added above.
    BuildTables();
    // In the order of the server: 1113 was only played, 1112 has no story, the main story's chapter 2500 is past
    // the archive's.
    DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = 1114, .eval = 7, .clear_num = 1},
                                                   {.quest_id = 3211, .eval = 1, .clear_num = 1},
                                                   {.quest_id = 1112, .eval = 1, .clear_num = 1},
                                                   {.quest_id = 1113, .play_num = 1},
                                                   {.quest_id = 1111, .eval = 1, .clear_num = 3},
                                                   {.quest_id = 250111, .eval = 1, .clear_num = 1},
                                                   {.quest_id = 3112, .eval = 1, .clear_num = 1},
                                                   {.quest_id = 3111, .eval = 1, .clear_num = 1},
                                                   {.quest_id = 5111, .eval = 1, .clear_num = 1},
                                                   {.quest_id = 6111, .eval = 1, .clear_num = 1}});
    // The event of chapter 5 has ended, that of chapter 6 runs on; chapter 7 has no event.
    facts.now = TimeManager::Now();
    // These ends agree with those of the groups 511 and 611. For chapter 7, which has no entry,
    // the ends of its own groups 711 and 721 decide.
    facts.events = {{5, facts.now.AddDays(-1)}, {6, facts.now.AddDays(3)}};
  }

  // Reads the facts anew on each call, so a test can change them and call again to see the effect.
  story_view::ChapterList Chapter(Category category) const {
    return GetChapter(category, Tree(), *DataManager::DmQuest().QuestDynamicData, facts);
  }
  static const QuestStaticData& Tree() { return *DataManager::DmQuest().QuestStaticData; }

  ArchiveFacts facts;
};

// The records name 1114 before 1111, yet the list rises by id. Quest 1114 also shows that a story
// after the quest is enough to be listed.
TEST_F(ArchiveChaptersTest, TheMainStoryListsTheClearedQuestsThatHaveAStory) {
  const auto list = Chapter(Category::STORY);
  EXPECT_THAT(list.chapterKey, ElementsAre(1));
  EXPECT_THAT(list.chapterList, ElementsAre(Pair(1, ElementsAre(1111, 1114))));
}

// Both groups lie in chapter 3, but the keys are 7 and 8, the relCharaId of the groups 311 and
// 321. Here too the order is that of the ids, although the records bring 3211 first and 3112
// before 3111.
TEST_F(ArchiveChaptersTest, CharacterStoriesAreKeyedByTheirCharacter) {
  const auto list = Chapter(Category::CHARA);
  EXPECT_THAT(list.chapterKey, ElementsAre(7, 8));
  EXPECT_THAT(list.chapterList, ElementsAre(Pair(7, ElementsAre(3111, 3112)), Pair(8, ElementsAre(3211))));
}

// In a finished event a story is listed without a clear: 7111 has no record at all and appears
// because its group ended a day ago. In the running event of chapter 6 only the cleared 6111
// appears.
TEST_F(ArchiveChaptersTest, AFinishedEventIsListedWholeAndARunningOneByItsClears) {
  const auto list = Chapter(Category::EVENT);
  EXPECT_THAT(list.chapterKey, ElementsAre(5, 6, 7));
  // 5111 is cleared as well, and listed once; 7211's group has not ended.
  EXPECT_THAT(list.chapterList,
              ElementsAre(Pair(5, ElementsAre(5111)), Pair(6, ElementsAre(6111)), Pair(7, ElementsAre(7111))));
}

// Nothing to show means no key and no entry, unlike the category page below, which keeps key 1
// with an empty list.
TEST_F(ArchiveChaptersTest, AStoryKindWithoutClearsIsEmpty) {
  const auto list = Chapter(Category::SIDE_STORY);
  EXPECT_THAT(list.chapterKey, IsEmpty());
  EXPECT_THAT(list.chapterList, IsEmpty());
}

// Keys 0 and 1 are there in all four cases, while 2 and 3 each follow their own flag, so a gap as
// in 0, 1, 3 is right. The quests 11 to 14 of group 911 have no clear in this world and are listed
// all the same.
TEST_F(ArchiveChaptersTest, TheCategoryPageHasTheTutorialTheMainStoryAndTheOpenStoryLines) {
  struct Case {
    bool mabrin;
    bool main2;
    std::vector<int> keys;
  };
  for (const Case& c : std::vector<Case>{
           {false, false, {0, 1}}, {true, false, {0, 1, 2}}, {false, true, {0, 1, 3}}, {true, true, {0, 1, 2, 3}}}) {
    facts.isMabrinOpen = c.mabrin;
    facts.isMainStory2Open = c.main2;
    const auto list = Chapter(Category::TUTORIAL);
    EXPECT_EQ(list.chapterKey, c.keys);
    EXPECT_THAT(list.chapterList.at(0), ElementsAre(11, 12, 13, 14));
    EXPECT_THAT(list.chapterList.at(1), IsEmpty());
  }
}

// Keys mix fixed rows with chapters here: 0 is the special training stories, 1 the special quests,
// and 92 and 93 are chapters. Row 0 appears only once it has a quest, row 1 even when empty.
TEST_F(ArchiveChaptersTest, ThePvpPageListsTheFinishedIntroductionsAndAlwaysTheSpecialQuests) {
  for (const Category category : {Category::PVP, Category::TRAINING, Category::SCENARIO_SP_PVP}) {
    // The pass for the category before has filled both, and the first expectation needs them empty
    // again.
    facts.tutorials = {};
    facts.pvpStoryQuests = {};
    auto list = Chapter(category);
    EXPECT_THAT(list.chapterKey, ElementsAre(1));
    EXPECT_THAT(list.chapterList.at(1), IsEmpty());

    // Given in falling order to show that the row sorts them.
    facts.pvpStoryQuests = {7702, 7701};
    list = Chapter(category);
    EXPECT_THAT(list.chapterKey, ElementsAre(0, 1));
    EXPECT_THAT(list.chapterList.at(0), ElementsAre(7701, 7702));

    facts.tutorials = {.PvpFirst = true, .TrainigFirst = true, .SpecialPvpFirst = true};
    list = Chapter(category);
    // chapterKey holds the order of the rows on the page, while chapterList is ordered by key, so
    // the two differ. Quest 10 of chapter 94 joins row 0 ahead of 7701 and 7702.
    EXPECT_THAT(list.chapterKey, ElementsAre(92, 0, 93, 1));
    EXPECT_THAT(list.chapterList, ElementsAre(Pair(0, ElementsAre(10, 7701, 7702)), Pair(1, IsEmpty()),
                                              Pair(92, ElementsAre(21)), Pair(93, ElementsAre(50100))));
  }
}

TEST_F(ArchiveChaptersTest, RowsAreLabelledByTheirChapterOrTheirStoryLine) {
  // Both story lines are opened so that the category page holds all the keys from 0 to 3 that the
  // cases ask for.
  facts.isMabrinOpen = facts.isMainStory2Open = true;
  const auto categories = Chapter(Category::TUTORIAL);
  // The page decides what a key means: 1 is the main story on the category page, the special
  // quests on the PVP page and chapter 1 on the main page. The wide space is part of the label
  // even when the name before it is empty, as for chapter 5; chapter 404 is in no table and gets
  // no text at all.
  const std::vector<std::tuple<StoryViewMode, int, std::string>> cases = {
      {StoryViewMode::CATEGORY, 0, "序章　漂來的旅人"},
      {StoryViewMode::CATEGORY, 1, "主線劇情"},
      {StoryViewMode::CATEGORY, 2, std::string(QuestUtil::TitleMabrin)},
      {StoryViewMode::CATEGORY, 3, "主線劇情　第2季"},
      {StoryViewMode::PVP, 0, "特別訓練劇情"},
      {StoryViewMode::PVP, 1, "特別關卡"},
      {StoryViewMode::PVP, 92, "比試　規矩"},
      // A numbered story line without a name is counted; other chapters show their title alone.
      {StoryViewMode::MAIN, 1, "第1章 　起霧的草原"},
      {StoryViewMode::BRISA, 8, "第8章 　海風"},
      {StoryViewMode::EVENT, 5, "　風鈴祭"},
      {StoryViewMode::EVENT, 404, ""},
  };
  for (const auto& [page, key, label] : cases) {
    EXPECT_EQ(story_view::ChapterRowLabel(page, key, categories, Tree()), label) << EnumName(page) << key;
  }
  // The category page looks its key up in the list it is given, so key 0, labelled above, has no
  // text with an empty list.
  EXPECT_EQ(story_view::ChapterRowLabel(StoryViewMode::CATEGORY, 0, {}, Tree()), "");
}

// A and X leave both texts as they are, with two portraits and with none. With one portrait and
// one text the layout is B or C. With one portrait and two texts it is D or E, and the box on the
// portrait's side takes both texts joined by a line break while the other keeps its own.
TEST(ArchiveEpisodes, TheRowLaysItsTextsOutByThePortraitsThatItHas) {
  struct Case {
    int chara01;
    int chara02;
    std::string text01;
    std::string text02;
    char layout;
    std::string shown01;
    std::string shown02;
  };
  const std::vector<Case> cases = {
      {3, 15, "星翎", "波波", 'A', "星翎", "波波"},       {3, 0, "星翎", "", 'B', "星翎", ""},
      {3, 0, "星翎", "波波", 'D', "星翎\n波波", "波波"},  {0, 15, "", "波波", 'C', "", "波波"},
      {0, 15, "星翎", "波波", 'E', "星翎", "星翎\n波波"}, {0, 0, "星翎", "波波", 'X', "星翎", "波波"},
  };
  for (const Case& c : cases) {
    QuestOnePackData pack;
    pack.questOne = MakeShared<QuestStaticQuestOne>(MstQuestQuestoneData{.questOneName = "風起的早晨",
                                                                         .memoryCharaId01 = c.chara01,
                                                                         .memoryCharaId02 = c.chara02,
                                                                         .memoryText01 = c.text01,
                                                                         .memoryText02 = c.text02});
    pack.questGroup =
        MakeShared<QuestStaticQuestGroup>(MstQuestQuestgroupData{.titleName = "第1話", .storyName = "不見了的風鈴"});
    const auto row = story_view::EpisodeOf(&pack);
    EXPECT_EQ(row.label, "第1話 不見了的風鈴 風起的早晨");
    EXPECT_EQ(std::tuple(row.layout, row.text01, row.text02), std::tuple(c.layout, c.shown01, c.shown02));
    // An id of 0 stands for no portrait, so the row must leave the value unset rather than build a
    // path from it.
    EXPECT_EQ(row.portrait01.has_value(), c.chara01 > 0);
    EXPECT_EQ(row.portrait02.has_value(), c.chara02 > 0);
  }
  // The id is padded to four digits, 15 becoming 0015.
  EXPECT_EQ(story_view::MemoryPortrait(15), "Texture2D/Icon_Chara/Chara/icon_chara_0015");
  // A missing pack is allowed and gives the layout without portraits and an empty label.
  EXPECT_EQ(story_view::EpisodeOf(nullptr).layout, 'X');
  EXPECT_EQ(story_view::EpisodeOf(nullptr).label, "");
}

// The story before the quest comes first. An empty id is dropped rather than kept as an empty
// script, so the list has two, one or no entries.
TEST(ArchiveEpisodes, AReplayPlaysTheStoriesThatTheQuestHas) {
  const auto scripts = [](std::string before, std::string after) {
    return story_view::ScriptsOf(
        QuestStaticQuestOne(MstQuestQuestoneData{.scenarioBeforeId = before, .scenarioAfterId = after}));
  };
  EXPECT_THAT(scripts("a_before", "a_after"), ElementsAre("a_before", "a_after"));
  EXPECT_THAT(scripts("", "a_after"), ElementsAre("a_after"));
  EXPECT_THAT(scripts("a_before", ""), ElementsAre("a_before"));
  EXPECT_THAT(scripts("", ""), IsEmpty());
}

}  // namespace
