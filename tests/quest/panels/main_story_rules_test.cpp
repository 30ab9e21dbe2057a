/*
 * Checks the main-story map's rules as plain functions: names and asset paths, the selected map,
 * point marks, line colours, weather, scrolling and titles. Rules that depend on the player's
 * progress take it in two forms, the list of playable map ids and the quest records. The cases
 * here pass the two independently, so a map can have cleared quests and still be missing from the
 * playable list. Where a rule falls back on something else, the cases also fix the order of the
 * fallbacks.
 */
#include "quest/panels/main_story_rules.h"

#include "tests/quest/panels/panel_fixture.h"

namespace {

using MainStoryRules::Category;

class MainStoryRulesTest : public PanelTest {};

TEST_F(MainStoryRulesTest, APointsPictureIsNamedByItsOrderAndItsIcon) {
  struct Case {
    std::string_view name;
    std::optional<std::pair<int, int>> tex;
    int sortKey;
  };
  // A name parses only with both numbers, and a tail after them is ignored, so 3_007_b reads as 3
  // and 7. The sort key asks for less: 4_ does not parse but still sorts as 4, and a name without
  // a leading number sorts as 0.
  const std::vector<Case> cases = {{"1_001", {{1, 1}}, 1},   {"12_034", {{12, 34}}, 12}, {"3_007_b", {{3, 7}}, 3},
                                   {"Tex", std::nullopt, 0}, {"a_001", std::nullopt, 0}, {"4_", std::nullopt, 4},
                                   {"_002", std::nullopt, 0}};
  for (const auto& [name, tex, sortKey] : cases) {
    const auto parsed = MainStoryRules::ParsePointTexName(name);
    // This must stop the test on a mismatch, because the next line dereferences the parsed value.
    ASSERT_EQ(parsed.has_value(), tex.has_value()) << name;
    if (tex) EXPECT_EQ(std::pair(parsed->order, parsed->icon), *tex) << name;
    EXPECT_EQ(MainStoryRules::PointSortKey(name), sortKey) << name;
  }
  // Writing a name pads the icon to three digits but leaves the order unpadded; a line's number is
  // padded to two.
  EXPECT_EQ(MainStoryRules::PointTexName({.order = 2, .icon = 5}), "2_005");
  EXPECT_EQ(MainStoryRules::PointIconPath(12), "Texture2D/QuestPointIcon/MainStory_Mapicon_012");
  EXPECT_EQ(MainStoryRules::LineName(3), "Line03");
}

TEST_F(MainStoryRulesTest, EachLineHasItsOwnMapsAndOnlyPartOneAndAHalfMovesOverAnInset) {
  EXPECT_EQ(MainStoryRules::MapNamePrefix(Category::STORY), "MainStory_");
  EXPECT_EQ(MainStoryRules::MapNamePrefix(Category::MABRIN), "MabrinStory_");
  EXPECT_EQ(MainStoryRules::MapNamePrefix(Category::STORY2), "MainStory_");
  // The inset needs both the MABRIN line and the flag; with only one of them the offset stays 0.
  EXPECT_EQ(MainStoryRules::MapOffsetPosX(Category::MABRIN, true), 100);
  EXPECT_EQ(MainStoryRules::MapOffsetPosX(Category::MABRIN, false), 0);
  EXPECT_EQ(MainStoryRules::MapOffsetPosX(Category::STORY, true), 0);
}

TEST_F(MainStoryRulesTest, TheChapterDecorationsFollowTheChapterNumbers) {
  const auto main = MainStoryRules::MainStoryChapterAddFiles();
  EXPECT_EQ(main.at(0), "SceneQuest/GUI/Prefab/AE/Chapter/AEImage_ChapterAdd01");
  EXPECT_EQ(main.at(8), "SceneQuest/GUI/Prefab/AE/Chapter/AEImage_ChapterAdd09");
  // The files are numbered from 01, so index 8 holds number 09. The tenth entry has no file of its
  // own and repeats the first.
  EXPECT_EQ(main.at(9), main.at(0));
  const auto mabrin = MainStoryRules::MabrinQuestChapterAddFiles();
  EXPECT_EQ(mabrin.at(4), "SceneQuest/GUI/Prefab/AE/ChapterMabrinn/AEImage_ChapterMabrinnAdd05");
  // This line has five files of its own. Entries 5 to 9 repeat the first, so these indices still
  // give a decoration.
  for (int i = 5; i < 10; ++i) EXPECT_EQ(mabrin.at(i), mabrin.at(0)) << i;
  const auto second = MainStoryRules::MainStory2ChapterAddFiles();
  // Here the files count from 00, so index and number agree, while in the two lists above the
  // number is the index plus one.
  EXPECT_EQ(second.at(0), "SceneQuest/GUI/Prefab/AE/Chapter02/AEImage_Chapter02Add00");
  EXPECT_EQ(second.at(9), "SceneQuest/GUI/Prefab/AE/Chapter02/AEImage_Chapter02Add09");
}

// The presentations of a line take its own decorations; every line without its own takes part 1's.
TEST_F(MainStoryRulesTest, EachLinesPresentationsTakeItsOwnChapterDecorations) {
  const struct {
    Category category;
    std::string_view first;
  } cases[] = {
      {Category::STORY, "SceneQuest/GUI/Prefab/AE/Chapter/AEImage_ChapterAdd01"},
      {Category::MABRIN, "SceneQuest/GUI/Prefab/AE/ChapterMabrinn/AEImage_ChapterMabrinnAdd01"},
      {Category::STORY2, "SceneQuest/GUI/Prefab/AE/Chapter02/AEImage_Chapter02Add00"},
      {Category::SIDE_STORY, "SceneQuest/GUI/Prefab/AE/Chapter/AEImage_ChapterAdd01"},
      {Category::EVENT, "SceneQuest/GUI/Prefab/AE/Chapter/AEImage_ChapterAdd01"},
      {Category::INVALID, "SceneQuest/GUI/Prefab/AE/Chapter/AEImage_ChapterAdd01"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MainStoryRules::ChapterAddFilesOf(c.category).front(), c.first) << EnumName(c.category);
}

TEST_F(MainStoryRulesTest, TheChaptersWeatherWaitsUntilItsLastMapIsPlayedThrough) {
  struct Case {
    std::vector<Protocol::Quest> progress;
    std::vector<int> playable;
    int weather;
  };
  // The number tells the source: 9 is the chapter's own weather, 1 to 3 are those of maps 211 to
  // 213. The chapter's weather needs the last map playable and its quests 21311 and 21312 both
  // cleared. In the fourth case both are cleared but 213 is not in the list, so the newest
  // playable map, 212, gives its 2.
  const std::vector<Case> cases = {
      {{Cleared(21311), Complete(21312)}, {211, 212, 213}, 9},
      // One quest of the last map not cleared, or without a record: the newest map's own weather.
      {{Cleared(21311), Fresh(21312)}, {211, 212, 213}, 3},
      {{Cleared(21311)}, {211, 212, 213}, 3},
      {{Cleared(21311), Complete(21312)}, {211, 212}, 2},
      {{}, {211}, 1},
      // No playable map at all leans on the first.
      {{}, {}, 1}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The records are shared quest data, so each case has to set its progress before the rule
    // reads them.
    Progress(cases[i].progress);
    EXPECT_EQ(MainStoryRules::WeatherOf(Chapter(21), cases[i].playable, Records()), cases[i].weather) << i;
  }
}

TEST_F(MainStoryRulesTest, TheSelectionFallsBackOnTheMapBelowItThenOnTheNewest) {
  struct Case {
    int selected;
    std::vector<int> playable;
    int chosen;
  };
  // Selecting 212 among 211 and 213 separates the two fallbacks: 211, just below, wins over the
  // newest, 213. A selection of 0 has nothing below it and takes the newest, 212. With no playable
  // map the result is 0.
  const std::vector<Case> cases = {{212, {211, 212, 213}, 212}, {214, {211, 212, 213}, 213},
                                   {215, {211, 212, 213}, 213}, {0, {211, 212}, 212},
                                   {212, {211, 213}, 211},      {212, {}, 0}};
  for (const auto& [selected, playable, chosen] : cases) {
    EXPECT_EQ(MainStoryRules::SelectedMapId(selected, playable), chosen) << selected;
  }
}

TEST_F(MainStoryRulesTest, AMapFindsItsPointByNameElseByItsPlace) {
  // The list is not in the order of the maps, so a match by name and a match by place differ: map
  // 212 is at place 1 but is found at index 2. Map 221 has no picture name, so its place, 4, comes
  // back as it is, even though this list ends at index 2.
  const std::vector<std::string> points = {"1_001", "3_003", "2_002"};
  EXPECT_EQ(MainStoryRules::PointIndexOf(Map(212), 1, points), 2);
  EXPECT_EQ(MainStoryRules::PointIndexOf(Map(213), 2, points), 1);
  EXPECT_EQ(MainStoryRules::PointIndexOf(Map(221), 4, points), 4);
}

TEST_F(MainStoryRulesTest, ALineIsWhiteWhenTheMapAtItsEndIsPlayable) {
  const auto& maps = Chapter(21).mapDataList;
  struct Case {
    std::string_view end;
    int index;
    std::vector<int> playable;
    bool open;
  };
  // A name at the end decides before the index does: 3_003 at index 0 is open because 213 is
  // playable, although 212 is not. Without a name, the line at index 0 ends at the second point
  // and needs 211 and 212, and the one at index 1 needs 213 as well.
  const std::vector<Case> cases = {{"2_002", 0, {211, 212}, true},
                                   {"3_003", 1, {211, 212}, false},
                                   {"3_003", 0, {211, 213}, true},
                                   // An end that names no map: open while the points up to it are.
                                   {"Point", 0, {211, 212}, true},
                                   {"Point", 1, {211, 212}, false},
                                   {"Point", 0, {211}, false}};
  for (const auto& [end, index, playable, open] : cases) {
    EXPECT_EQ(MainStoryRules::IsLineOpen(end, index, maps, playable), open) << end << " " << index;
  }
}

TEST_F(MainStoryRulesTest, AMapNotYetOpenShowsItsDayOrItsOwnText) {
  // This is a copy, so the changes below stay out of the quest tables that other tests read.
  QuestStaticMap map = Map(211);
  map.LowStartTimeByGroup = DateTime::Of(2026, 6, 12, 9);
  // The day still shows at the very moment of the start, 9:00:00, and is gone one second later.
  // Its text gives month and day without the hour.
  EXPECT_TRUE(MainStoryRules::ShowsReleaseDay(map, DateTime::Of(2026, 6, 12, 9)));
  EXPECT_FALSE(MainStoryRules::ShowsReleaseDay(map, DateTime::Of(2026, 6, 12, 9, 0, 1)));
  EXPECT_EQ(MainStoryRules::ReleaseDayText(map), "6月12日 公開");
  // The free text replaces the date entirely; the start time set above is still there.
  map.ReleaseDateFreeText = "近日公開";
  EXPECT_EQ(MainStoryRules::ReleaseDayText(map), "近日公開");
}

TEST_F(MainStoryRulesTest, PartOneMarksOnlyTheNewestPointAndPartTwoEveryPointWithANewQuest) {
  Progress({Complete(21111), Fresh(21112), Complete(21211)});
  struct Case {
    Category line;
    int map;
    bool playable, newest, nextOpen;
    MainStoryRules::PointMarks marks;
  };
  // In part 1 the new mark follows the newest flag and goes once the next map is open. It does not
  // ask for a playable map, as 213 shows in the last case. Map 211 holds the fresh quest 21112,
  // which part 1 leaves unmarked and part 2 marks through newPoint2, but only while the map is
  // playable. That same quest keeps 211 from counting as complete.
  const std::vector<Case> cases = {{Category::STORY, 212, true, true, false, {.complete = true, .newPoint = true}},
                                   {Category::STORY, 212, true, true, true, {.complete = true}},
                                   {Category::STORY, 211, true, false, false, {}},
                                   {Category::STORY2, 211, true, false, false, {.newPoint2 = true}},
                                   {Category::STORY2, 211, false, false, false, {}},
                                   {Category::STORY2, 212, true, true, false, {.complete = true}},
                                   {Category::MABRIN, 213, false, true, false, {.newPoint = true}}};
  for (const auto& [line, map, playable, newest, nextOpen, marks] : cases) {
    const auto got = MainStoryRules::MarksOf(line, Map(map), playable, newest, nextOpen, Records());
    EXPECT_EQ(got.complete, marks.complete) << map;
    EXPECT_EQ(got.newPoint, marks.newPoint) << map;
    EXPECT_EQ(got.newPoint2, marks.newPoint2) << map;
  }
}

TEST_F(MainStoryRulesTest, TheMapFollowsTheVehicleBetweenItsEnds) {
  struct Case {
    float car;
    int width;
    float scale;
    float x;
  };
  // A background 2470 wide stops at 1280 - 2470 = -1190; 1281 pixels put the middle at 1280 / 1281 * 640.
  const std::vector<Case> cases = {{100, 1280, 1, 0},      {640, 1280, 1, 0},           {1000, 1280, 1, -360},
                                   {2400, 1280, 1, -1190}, {1000, 1281, 1, -360.4996F}, {2400, 1280, 0.5F, -595},
                                   {1000, 0, 1, -360}};
  // The map moves to keep the vehicle at the middle, x = 640 - car, held between 0 and -1190 and
  // then scaled. A vehicle at 1000 gives -360; at 2400 the -1760 is held at -1190, and a scale of
  // 0.5 makes that -595. A width of 0 gives the same result as 1280.
  for (const auto& [car, width, scale, x] : cases) {
    EXPECT_NEAR(MainStoryRules::ScrolledMapX(car, width, scale, 2470), x, 1e-3) << car << " " << width;
  }
}

TEST_F(MainStoryRulesTest, TheTitlePanelOfEachLineAddsTheChapterWord) {
  // The category is overwritten for each case below, so this too must be a copy and not the
  // chapter in the tables.
  QuestStaticChapter chapter = Chapter(21);
  struct Case {
    Category line;
    int panel;
    std::string text;
  };
  // The chapter's stored name is just 1章; the line's title and the 第 before the number are added
  // by the rule. A line without a title panel gets -1 and an empty text, so the panel number has
  // to be checked before it is used as an index.
  const std::vector<Case> cases = {{Category::STORY, 0, "主線劇情第1章"},
                                   {Category::MABRIN, 1, "霧鐘傳說 第1章"},
                                   {Category::STORY2, 2, "主線劇情 S2 第1章"},
                                   {Category::SIDE_STORY, -1, ""}};
  for (const auto& [line, panel, text] : cases) {
    chapter.category = line;
    EXPECT_EQ(MainStoryRules::ChapterTitleOf(chapter).panel, panel) << EnumName(line);
    EXPECT_EQ(MainStoryRules::ChapterTitleOf(chapter).text, text) << EnumName(line);
  }
}

}  // namespace
