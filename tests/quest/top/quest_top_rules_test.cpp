/*
 * Checks the rules behind the quest top screen: which story line the strip opens on, how its
 * pages, arrows and dots behave, which map a press selects, and the texts for events, rewards and
 * campaigns. Strip, counter, text and campaign rules are called with plain values, mostly as
 * tables of inputs and expected results, so a new case is one more row. Rules that need chapters,
 * maps and quests run on a fixture that adds rows and builds the tables first. From there a
 * last-played quest id is resolved to its pack, handed to the preset rule, and the returned
 * selection is compared field by field.
 */
#include "quest/top/quest_top_rules.h"

#include <gmock/gmock.h>

#include "data/mst/mst_event.h"
#include "quest/chapters/difficulty.h"
#include "quest/top/quest_top_campaign.h"
#include "tests/data/quest/quest_fixture.h"

namespace {

using QuestTopRules::Category;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(QuestTopStripTest, TheStripOpensOnTheOnlyLineWithNewQuestsOrElseOnTheLastPlayedLine) {
  struct Case {
    bool story, mabrin, story2;
    Category lastPlayed;
    Category opens;
  };
  // In the rows with one or two new lines, lastPlayed is a line without new quests. A result equal
  // to it would mean that the last played line had wrongly won over the new ones.
  const Case cases[] = {
      // No line has a new quest: the last played line, or arc 1 without one.
      {false, false, false, Category::STORY2, Category::STORY2},
      {false, false, false, Category::INVALID, Category::STORY},
      // One line alone.
      {true, false, false, Category::STORY2, Category::STORY},
      {false, true, false, Category::STORY, Category::MABRIN},
      {false, false, true, Category::STORY, Category::STORY2},
      // Two lines: the Mabrin line first, then arc 1.
      {true, false, true, Category::MABRIN, Category::STORY},
      {true, true, false, Category::STORY2, Category::MABRIN},
      {false, true, true, Category::STORY, Category::MABRIN},
      // All three: the last played line.
      {true, true, true, Category::MABRIN, Category::MABRIN},
      {true, true, true, Category::INVALID, Category::STORY},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuestTopRules::StripCategory(c.story, c.mabrin, c.story2, c.lastPlayed), c.opens)
        << c.story << c.mabrin << c.story2 << " " << EnumName(c.lastPlayed);
  }
}

TEST(QuestTopStripTest, EachLineKeepsItsPageWhateverDotsShow) {
  // The second argument matters only for a category without a page of its own. STORY gives 0 even
  // when 2 is passed, while GROW has no page and gives that 2 back.
  EXPECT_EQ(QuestTopRules::PageOfCategory(Category::STORY, 2), 0);
  EXPECT_EQ(QuestTopRules::PageOfCategory(Category::MABRIN, 0), 1);
  EXPECT_EQ(QuestTopRules::PageOfCategory(Category::STORY2, 0), 2);
  EXPECT_EQ(QuestTopRules::PageOfCategory(Category::GROW, 2), 2);
  EXPECT_EQ(QuestTopRules::CategoryOfPage(1), Category::MABRIN);
  EXPECT_EQ(QuestTopRules::CategoryOfPage(2), Category::STORY2);
  // A page number outside the strip falls back to arc 1 instead of INVALID.
  EXPECT_EQ(QuestTopRules::CategoryOfPage(7), Category::STORY);

  // The Mabrin line not announced yet but arc 2 announced: two dots, and page 1 is still the Mabrin line.
  EXPECT_THAT(QuestTopRules::VisibleDots(false, true), ElementsAre(true, false, true, false));
  // The size counts the lines shown and is not the highest page plus one: with only arc 2
  // announced it is 2, although arc 2 keeps page 2. Arc 1 counts even when both flags are false.
  EXPECT_EQ(QuestTopRules::MainStorySize(false, true), 2);
  EXPECT_EQ(QuestTopRules::MainStorySize(false, false), 1);
  EXPECT_EQ(QuestTopRules::MainStorySize(true, true), 3);
}

TEST(QuestTopStripTest, AnArrowTurnsThePageWithinTheStripAndADisabledOneLeavesIt) {
  struct Case {
    int page, step, size, turned;
  };
  // The turn wraps around the size: 2 + 1 of 3 gives 0, and 0 - 1 gives 2. A negative page wraps
  // too instead of stopping at 0: -7 is -3 * 3 + 2, so it lands on 2, where a bare % in C++ would
  // give -1. The last row has size 0, which must be caught before any division and gives page 0.
  const Case cases[] = {{0, 1, 3, 1},
                        {2, 1, 3, 0},
                        {0, -1, 3, 2},
                        {1, -1, 2, 0},
                        // A single page: the arrows are disabled, and a press leaves the page at 0.
                        {0, 0, 1, 0},
                        {0, 1, 1, 0},
                        // A page from elsewhere that lies past the strip, or below it, still lands on it.
                        {5, 0, 3, 2},
                        {-7, 0, 3, 2},
                        {0, 0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(QuestTopRules::TurnedPage(c.page, c.step, c.size), c.turned) << c.page << " " << c.step << " " << c.size;
  }
}

TEST(QuestTopStripTest, TheArrowsDotsAndTitleFollowThePage) {
  // Left is off on page 0 and right on the last page, so the look stops at the ends even though
  // TurnedPage itself would wrap. The title sprite is the page plus one, and the dot list holds 1
  // at the current page and 0 elsewhere.
  const auto first = QuestTopRules::StripLookOf(0, 3, true);
  EXPECT_FALSE(first.leftEnabled);
  EXPECT_TRUE(first.rightEnabled);
  EXPECT_THAT(first.dotSprites, ElementsAre(1, 0, 0));
  EXPECT_EQ(first.titleSprite, 1);

  const auto mabrin = QuestTopRules::StripLookOf(1, 3, true);
  EXPECT_TRUE(mabrin.leftEnabled);
  EXPECT_TRUE(mabrin.rightEnabled);
  EXPECT_THAT(mabrin.dotSprites, ElementsAre(0, 1, 0));
  EXPECT_EQ(mabrin.titleSprite, 2);

  const auto last = QuestTopRules::StripLookOf(2, 3, true);
  EXPECT_TRUE(last.leftEnabled);
  EXPECT_FALSE(last.rightEnabled);
  EXPECT_EQ(last.titleSprite, 3);

  // Nothing announced beyond arc 1: both arrows are off and the one dot is lit.
  const auto alone = QuestTopRules::StripLookOf(0, 1, false);
  // Page 0 of a strip of size 1 is its first and its last page at once, so neither side has a line
  // to turn to.
  EXPECT_FALSE(alone.leftEnabled);
  EXPECT_FALSE(alone.rightEnabled);
  EXPECT_THAT(alone.dotSprites, ElementsAre(1));
  EXPECT_EQ(alone.titleSprite, 1);
}

TEST(QuestTopStripTest, TheArrowsLookForNewQuestsInTheLinesOnTheirSide) {
  // The left list holds the lines of the pages below the given one, in page order. Page 0 has
  // none, and page 9 gives the three lines that exist without running past them.
  EXPECT_THAT(QuestTopRules::GetBtnStorySelectLNewList(0), IsEmpty());
  EXPECT_THAT(QuestTopRules::GetBtnStorySelectLNewList(2), ElementsAre(Category::STORY, Category::MABRIN));
  EXPECT_THAT(QuestTopRules::GetBtnStorySelectLNewList(9),
              ElementsAre(Category::STORY, Category::MABRIN, Category::STORY2));
  // The right list holds what follows the page and ends with INVALID in these cases. Code that
  // walks it must expect that entry, also at page 2 and past the end at page 4, where it is the
  // only one.
  EXPECT_THAT(QuestTopRules::GetBtnStorySelectRNewList(0),
              ElementsAre(Category::MABRIN, Category::STORY2, Category::INVALID));
  EXPECT_THAT(QuestTopRules::GetBtnStorySelectRNewList(2), ElementsAre(Category::INVALID));
  EXPECT_THAT(QuestTopRules::GetBtnStorySelectRNewList(4), ElementsAre(Category::INVALID));
}

TEST(QuestTopDifficultyTest, TheCounterFollowsTheSelectionsDifficulty) {
  struct Case {
    int count;
    bool normal, hard;
    int aligned;
  };
  // In these rows an odd count stands with hard set and an even count with hard clear. A count
  // that disagrees is restarted at the value for the selection: 3 with hard clear becomes 0, and 4
  // with hard set becomes 1. A count that agrees is kept as it is, not reduced to 0 or 1.
  const Case cases[] = {{3, false, false, 0}, {4, true, true, 1}, {4, true, false, 4}, {3, false, true, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(QuestTopRules::AlignedDifficultCount(c.count, c.normal, c.hard), c.aligned) << c.count;
  }
}

// Ids here are built by appending a digit to the parent's id: quest 61111 is in group 6111, map
// 611, chapter 61. Maps such as 11, 21 and 31 are not added here and come from QuestTest.
class QuestTopPresetTest : public QuestTest {
 protected:
  QuestTopPresetTest() {
    // Two running events with a chapter each: 61 and 62.
    AddRows<MstQuestChapterData>({{.chapterId = 61, .category = 5}, {.chapterId = 62, .category = 5}});
    AddRows<MstQuestMapData>({{611, 61}, {621, 62}});
    AddRows<MstQuestQuestgroupData>({{6111, 611}, {6211, 621}});
    AddRows<MstQuestQuestoneData>({{61111, 6111}, {62111, 6211}});
    // Comes after the last AddRows. Tests that add rows of their own call it again before they
    // look anything up.
    BuildTables();
  }

  // Runs PresetSelection with the last-played quest given by id. An id without a quest, such as 0,
  // stands for no last-played quest.
  static QuestTopRules::PresetResult Preset(QuestUtil::SelectData select, Category before, bool reuse, int lastPlayed,
                                            std::vector<int> playable) {
    // The handle stays in a local because PresetSelection receives only the raw pointer from
    // Get(), which has to stay valid for the whole call.
    const auto pack = Quests().GetQuestOnePackData(lastPlayed);
    return QuestTopRules::PresetSelection({.selectData = select,
                                           .before = before,
                                           .reuse = reuse,
                                           .lastPlayed = pack.Get(),
                                           .playableMapIds = std::move(playable),
                                           .chapterOfMap = [](int mapId) {
                                             // A map that the tables do not hold yields chapter 0
                                             // instead of a null access.
                                             const auto map = ValueOr(Tree().mapDataMap, mapId);
                                             return map ? map->chapterId : 0;
                                           }});
  }
};

TEST_F(QuestTopPresetTest, APressWithoutReuseSelectsTheSmallestPlayableMapOfTheCategory) {
  const auto result =
      Preset({.chapterId = 3, .mapId = 31, .questCategory = Category::STORY}, Category::STORY, false, 0, {21, 12, 11});
  // The playable ids are passed unsorted, so the rule has to look for the smallest and cannot take
  // the first, 21. The chapter must move along with the map: 3 and 31 become 1 and 11.
  EXPECT_EQ(result.selectData.mapId, 11);
  EXPECT_EQ(result.selectData.chapterId, 1);
  EXPECT_TRUE(result.alignDifficulty);

  // A side story is no main story: its difficulty stays as it was.
  EXPECT_FALSE(Preset({.questCategory = Category::SIDE_STORY}, Category::STORY, false, 0, {41}).alignDifficulty);
}

TEST_F(QuestTopPresetTest, NothingChangesForTrainingAnEventWithoutReuseOrACategoryWithoutPlayableMaps) {
  const QuestUtil::SelectData training{.chapterId = 3, .mapId = 31, .questCategory = Category::TRAINING};
  // Training is left alone even with reuse on, a last-played quest given and a playable map at
  // hand.
  EXPECT_EQ(Preset(training, Category::STORY, true, 1111, {11}).selectData.mapId, 31);
  const QuestUtil::SelectData event{.chapterId = 61, .mapId = 0, .eventId = 6, .questCategory = Category::EVENT};
  EXPECT_EQ(Preset(event, Category::STORY, false, 0, {611}).selectData.mapId, 0);
  const QuestUtil::SelectData grow{.chapterId = 3, .mapId = 31, .questCategory = Category::GROW};
  // Without playable maps there is no smallest one to take, so the old map 31 stays and the
  // difficulty counter is not touched.
  const auto result = Preset(grow, Category::STORY, false, 0, {});
  EXPECT_EQ(result.selectData.mapId, 31);
  EXPECT_FALSE(result.alignDifficulty);
}

TEST_F(QuestTopPresetTest, TheLastPlayedQuestIsReusedUnlessItsMapIsAlreadySelected) {
  const auto reused = Preset({.chapterId = 0, .questCategory = Category::STORY}, Category::STORY, true, 2111, {11});
  // Quest 2111 leads to map 21 although the playable list holds only 11, so reuse neither consults
  // that list nor prefers its smallest map.
  EXPECT_EQ(reused.selectData.mapId, 21);
  EXPECT_EQ(reused.selectData.chapterId, 2);
  EXPECT_TRUE(reused.alignDifficulty);

  // The same kind again, with its last-played map selected: nothing changes, and the counter is left alone.
  const QuestUtil::SelectData same{.chapterId = 2, .mapId = 21, .questCategory = Category::STORY};
  // Both conditions matter here: the category before the press is the same, and map 21 is already
  // selected. The rule then stops and does not fall back to the smallest playable map, 11.
  const auto kept = Preset(same, Category::STORY, true, 2111, {11});
  EXPECT_EQ(kept.selectData.mapId, 21);
  EXPECT_FALSE(kept.alignDifficulty);

  // From another category the same map is selected anew.
  EXPECT_TRUE(Preset(same, Category::GROW, true, 2111, {11}).alignDifficulty);
  // An id that the tables do not hold counts as none.
  EXPECT_EQ(Preset({.questCategory = Category::STORY}, Category::STORY, true, 9999, {12}).selectData.mapId, 12);
}

TEST_F(QuestTopPresetTest, ALargeEventReusesOnlyAQuestOfItsOwnChapter) {
  // The last event quest played belongs to the other running event: the pressed event keeps its own chapter.
  const QuestUtil::SelectData pressed{.chapterId = 61, .eventId = 6, .questCategory = Category::EVENT};
  const auto other = Preset(pressed, Category::STORY, true, 62111, {611, 621});
  EXPECT_EQ(other.selectData.chapterId, 61);
  // Quest 62111 belongs to chapter 62, so it is not taken over. The map stays 0 and does not
  // become the smallest playable one, 611, as it would for a main story without a last-played
  // quest.
  EXPECT_EQ(other.selectData.mapId, 0);

  const auto own = Preset(pressed, Category::STORY, true, 61111, {611, 621});
  EXPECT_EQ(own.selectData.chapterId, 61);
  EXPECT_EQ(own.selectData.mapId, 611);
}

TEST_F(QuestTopPresetTest, ASetOfMapsIsNewWhileOneOfItsQuestsWasNeverCleared) {
  // Quest 1111 has been cleared once, while 2111 has been played but has no clear. Playing alone
  // does not end the new state.
  Quests().UpdateUserDataByServer({{.quest_id = 1111, .eval = 7, .clear_num = 1}, {.quest_id = 2111, .play_num = 1}});
  const QuestDynamicData& progress = *Quests().QuestDynamicData;
  EXPECT_FALSE(QuestTopRules::SetDispNew(Tree(), progress, {11}));
  // One uncleared quest is enough: map 11 adds nothing new, but map 21 makes the whole set new.
  EXPECT_TRUE(QuestTopRules::SetDispNew(Tree(), progress, {11, 21}));
  // A map without a record of the player, and one that the tables do not hold, are not new.
  EXPECT_FALSE(QuestTopRules::SetDispNew(Tree(), progress, {31, 99}));
  // This overload takes the map objects themselves, so it needs no tree. A null entry in the list
  // is skipped.
  EXPECT_TRUE(QuestTopRules::SetDispNew(progress, {ValueOr(Tree().mapDataMap, 21)}));
  EXPECT_FALSE(QuestTopRules::SetDispNew(progress, {ValueOr(Tree().mapDataMap, 12), nullptr}));
}

TEST_F(QuestTopPresetTest, AModesReleaseLineNamesItsQuestsChapterAndGroup) {
  AddRows<MstQuestChapterData>({{.chapterId = 8, .category = 2, .chapterName = "3章"}});
  AddRows<MstQuestMapData>({{81, 8}});
  AddRows<MstQuestQuestgroupData>({{.questGroupId = 811, .mapId = 81, .titleName = "溪谷的橋"}});
  AddRows<MstQuestQuestoneData>({{8111, 811}});
  BuildTables();
  // The text joins chapter name, group title and the closing word without separators. The
  // temporary pack lives until the end of the full expression, so its raw pointer is still valid
  // inside the call.
  EXPECT_EQ(Difficulty::HardModeLockText(Quests().GetQuestOnePackData(8111).Get()), "3章溪谷的橋通關");
  EXPECT_EQ(Difficulty::HardModeLockText(nullptr), "沒有關卡資訊");
}

TEST(QuestTopEventTest, EventsWithAnOpenChapterComeFirstEachByIdDescending) {
  std::vector<Shared<EventData>> events;
  for (const int id : {3, 7, 5, 9}) {
    events.push_back(MakeShared<EventData>(ORVFW::Mst::MstEventData{.eventId = id}));
  }
  // 3 and 7 are open; 5 only shows its banner; 9 neither.
  const auto weight = [](const EventData& event) {
    // The weights 10, 5 and 0 matter only by their order.
    return event.eventId == 3 || event.eventId == 7 ? 10 : event.eventId == 5 ? 5 : 0;
  };
  const auto ordered = QuestTopRules::OrderEvents(events, weight);
  // Weight decides first and the id only among equals. 7 therefore passes 3, which came before it
  // in the input, and 9 ends up last despite having the highest id.
  EXPECT_THAT(Select(ordered, [](const Shared<EventData>& event) { return event->eventId; }), ElementsAre(7, 3, 5, 9));
}

TEST(QuestTopEventTest, ABannerShowsThePeriodOnceOpenAndTheStartBefore) {
  const DateTime start = DateTime::Of(2026, 6, 10, 12, 5);
  const DateTime end = DateTime::Of(2026, 7, 1, 9, 0);
  const DateTime now = DateTime::Of(2026, 6, 20);
  // An open event shows the start as a bare day and the end with its time. Hours and minutes are
  // padded to two digits, months and days are not.
  EXPECT_EQ(QuestTopRules::EventTermText(start, end, true, now), "6/10～7/1 09:00 為止");
  EXPECT_EQ(QuestTopRules::EventTermText(start, end, false, now), "從6/10 12:05 開始！");
}

// A day without its year reads as this year's: a period into another year, or in another year than now, says which.
TEST(QuestTopEventTest, ABannerGivesTheYearsOfAPeriodThatIsNotAllThisYears) {
  struct Case {
    DateTime start, end, now;
    std::string open, before;
  };
  // The open text treats both ends alike: if either lies in another year than now, both get their
  // year, as in the second row, where the start is in the current year. The text before the start
  // looks at the start alone, so the same row gives 12/20 without a year. Hours and minutes left
  // out read as 00:00.
  const Case cases[] = {
      {DateTime::Of(2026, 6, 29), DateTime::Of(2027, 12, 31, 23, 59), DateTime::Of(2027, 1, 1),
       "2026/6/29～2027/12/31 23:59 為止", "從2026/6/29 00:00 開始！"},
      {DateTime::Of(2026, 12, 20), DateTime::Of(2027, 1, 5, 12), DateTime::Of(2026, 12, 24),
       "2026/12/20～2027/1/5 12:00 為止", "從12/20 00:00 開始！"},
      {DateTime::Of(2027, 1, 2, 10), DateTime::Of(2027, 2, 1), DateTime::Of(2026, 12, 31),
       "2027/1/2～2027/2/1 00:00 為止", "從2027/1/2 10:00 開始！"},
      {DateTime::Of(2027, 1, 1), DateTime::Of(2027, 12, 31, 23, 59), DateTime::Of(2027, 1, 1), "1/1～12/31 23:59 為止",
       "從1/1 00:00 開始！"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuestTopRules::EventTermText(c.start, c.end, true, c.now), c.open) << c.open;
    EXPECT_EQ(QuestTopRules::EventTermText(c.start, c.end, false, c.now), c.before) << c.before;
  }
}

TEST_F(QuestTopPresetTest, AnEventsPeriodIsThatOfTheFirstGroupOfItsFirstMap) {
  // The id passed is a chapter's: chapter 1 leads to its first map, 11, and to that map's first
  // group, 111.
  EXPECT_EQ(QuestTopRules::EventPeriodGroup(Tree(), 1)->questGroupId, 111);
  EXPECT_EQ(QuestTopRules::EventPeriodGroup(Tree(), 77), nullptr);
  AddRows<MstQuestChapterData>({{.chapterId = 63, .category = 5}});
  AddRows<MstQuestMapData>({{631, 63}});
  BuildTables();
  // Chapter 63 has a map but no group under it, which yields null just as the unknown chapter 77
  // does. Callers have to handle null even for a chapter that exists.
  EXPECT_EQ(QuestTopRules::EventPeriodGroup(Tree(), 63), nullptr);
}

TEST(QuestTopRewardTest, AChaptersRewardIsCountedFromItsLastPlayableMap) {
  // Five maps, of which the first three are playable.
  struct Case {
    int position;
    std::string label;
  };
  // Positions count from zero, so with three playable maps the last of them is position 2 and
  // reads as 1. Each step further adds one: position 4 gives 4 - 2 + 1 = 3. Earlier positions go
  // on down through 0 to -1 without being clamped.
  const Case cases[] = {{2, "1話"}, {3, "2話"}, {4, "3話"}, {1, "0話"}, {0, "-1話"}};
  for (const Case& c : cases) EXPECT_EQ(QuestTopRules::RewardLabel(c.position, 3, false, "橋"), c.label) << c.position;
  // With the flag set, the name replaces the number: position 4 would otherwise read as 3. The
  // line break is part of the label.
  EXPECT_EQ(QuestTopRules::RewardLabel(4, 3, true, "霧之港"), "霧之港\n通關");
}

TEST(QuestTopCampaignTest, TheDojosLineShowsOnlyOnTheTrainingBalloon) {
  EXPECT_THAT(QuestTopCampaignRules::ShownLines({"可以挑戰！"}, false), IsEmpty());
  // Off the training balloon one copy of the dojo's line is taken out, not every copy: of two, one
  // remains. The other lines keep their order.
  EXPECT_THAT(QuestTopCampaignRules::ShownLines({"掉落2倍", "可以挑戰！", "可以挑戰！"}, false),
              ElementsAre("掉落2倍", "可以挑戰！"));
  EXPECT_THAT(QuestTopCampaignRules::ShownLines({"可以挑戰！"}, true), ElementsAre("可以挑戰！"));
}

TEST(QuestTopCampaignTest, TheShownLineCyclesAndClampsToShorterLists) {
  // Lines shrink from five to two while the fourth shows: the second, the last, shows.
  EXPECT_EQ(QuestTopCampaignRules::ClampedCount(3, 2), 1);
  EXPECT_EQ(QuestTopCampaignRules::ClampedCount(1, 5), 1);
  // An empty list gives -1, the last index of nothing. It must not be used to index the lines, so
  // emptiness has to be handled before a line is read.
  EXPECT_EQ(QuestTopCampaignRules::ClampedCount(0, 0), -1);
  EXPECT_EQ(QuestTopCampaignRules::NextCount(0, 3), 1);
  EXPECT_EQ(QuestTopCampaignRules::NextCount(2, 3), 0);
  // With no lines the next count stays 0. The wrap used for 2 of 3 cannot be applied here, as it
  // would divide by zero.
  EXPECT_EQ(QuestTopCampaignRules::NextCount(0, 0), 0);
}

}  // namespace
