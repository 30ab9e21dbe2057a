/*
 * Checks the pure rules behind the map tiles, the side-story chapters and the character grid
 * against the fixture's sample tables. Progress sets the player's quest records, which Records
 * then hands to the counting rules, while Chapter, Map and Tree give the table rows that the other
 * rules read. The sample rows are out of id order, with map 225 and group 2212 first in their
 * lists, so a rule that relies on the order of the table shows at once. The last test adds a
 * chapter of its own and rebuilds the tables before it reads them.
 */
#include "quest/panels/chara_story_rules.h"
#include "quest/panels/map_tile_rules.h"
#include "quest/panels/side_story_rules.h"
#include "tests/quest/panels/panel_fixture.h"

namespace {

class TileRulesTest : public PanelTest {};

TEST_F(TileRulesTest, AMapCountsItsNewAndCompleteQuestsOverAllItsGroups) {
  // Quests of both groups of map 221 take part, so the total of 3 shows that the count does not
  // stop at the first group.
  Progress({Complete(22111), Fresh(22112), Complete(22121)});
  const auto counts = MapTileRules::CountQuests(Map(221).questGroupList, Records());
  EXPECT_EQ(counts.total, 3);
  EXPECT_EQ(counts.fresh, 1);
  EXPECT_EQ(counts.complete, 2);
  EXPECT_TRUE(counts.HasNew());
  EXPECT_FALSE(counts.AllComplete());
  // Without any record: neither mark, unless there are no quests at all.
  Progress({});
  EXPECT_FALSE(MapTileRules::CountQuests(Map(221).questGroupList, Records()).AllComplete());
  EXPECT_TRUE(MapTileRules::CountQuests({}, Records()).AllComplete());
  Progress({Complete(22111), Complete(22112), Complete(22121)});
  EXPECT_TRUE(MapTileRules::CountQuests(Map(221).questGroupList, Records()).AllComplete());
}

TEST_F(TileRulesTest, AGridOfTwoARowEndsOnOneRowMore) {
  // Half the maps, rounded down, plus one: 5 / 2 + 1 = 3, and 4 / 2 + 1 = 3 with the last row
  // empty. A negative count is held at one row, where the plain sum for -2 would give 0.
  const std::vector<std::pair<int, int>> cases = {{5, 3}, {4, 3}, {1, 1}, {0, 1}, {-2, 1}};
  for (const auto& [maps, rows] : cases) EXPECT_EQ(MapTileRules::GridRows(maps), rows) << maps;
}

TEST_F(TileRulesTest, TheTilesGoByIdWithoutReorderingTheTables) {
  const auto maps = MapTileRules::MapsById(Chapter(22));
  EXPECT_EQ(Select(maps, [](const auto& map) { return map->mapId; }), (std::vector{221, 222, 223, 224, 225}));
  // The sorted list must be a copy: the chapter's own list still starts with 225.
  EXPECT_EQ(Chapter(22).mapDataList.front()->mapId, 225);
  const auto title = MapTileRules::TitleOf(Map(221));
  EXPECT_EQ(title.name, "前篇");
  EXPECT_EQ(title.number, "A ");
  EXPECT_EQ(Map(221).questGroupList.front()->questGroupId, 2212);
  EXPECT_EQ(MapTileRules::LastPlayableMapId({221, 223}), 223);
  // Without a playable map the answer is 0 instead of a read from an empty list.
  EXPECT_EQ(MapTileRules::LastPlayableMapId({}), 0);
}

TEST_F(TileRulesTest, ALockedTileNamesTheClearThatOpensIt) {
  // The first quest by id of the first group by id names the quest to clear.
  EXPECT_EQ(SideStoryRules::LockTextOf(Map(221), Tree()), "1-2 啟程 通關");
  EXPECT_EQ(SideStoryRules::LockTextOf(Map(222), Tree()), "A 相遇 通關");
  // A release quest that the tables lack, or none at all.
  EXPECT_EQ(SideStoryRules::LockTextOf(Map(223), Tree()), "沒有關卡資訊");
  EXPECT_EQ(SideStoryRules::LockTextOf(Map(224), Tree()), "沒有關卡資訊");
}

TEST_F(TileRulesTest, TheFirstTilesAreOpenAsManyAsThereArePlayableMaps) {
  const std::vector<int> playable = {221, 222, 223};
  // The tile is a zero-based position, compared with the number of playable maps: with three, 2 is
  // the last open one. A position of -1 is below that number and still closed.
  const std::vector<std::pair<int, bool>> cases = {{0, true}, {2, true}, {3, false}, {4, false}, {-1, false}};
  for (const auto& [tile, open] : cases) EXPECT_EQ(SideStoryRules::IsTileOpen(tile, playable), open) << tile;
}

TEST_F(TileRulesTest, TheArrowsStepOnlyToAChapterWithAPlayableMap) {
  const auto playableIn = [](int chapter) { return chapter == 21 || chapter == 22; };
  struct Case {
    int chapter, step, result;
  };
  // A step to a chapter without a playable map stays where it is: 21 - 1 = 20 gives 21 again, and
  // 22 + 1 = 23 gives 22.
  const std::vector<Case> cases = {{22, -1, 21}, {21, -1, 21}, {21, 1, 22}, {22, 1, 22}, {22, 0, 22}};
  for (const auto& [chapter, step, result] : cases) {
    EXPECT_EQ(SideStoryRules::StepChapter(chapter, step, playableIn), result) << chapter << " " << step;
  }
  EXPECT_STREQ(SideStoryRules::TintOf(6001), "OddNum");
  EXPECT_STREQ(SideStoryRules::TintOf(6002), "EvenNum");
  // In C++ -1 % 2 is -1, so a test for a remainder of 1 would take this odd number for an even
  // one.
  EXPECT_STREQ(SideStoryRules::TintOf(-1), "OddNum");
}

TEST_F(TileRulesTest, TheCharacterGridFillsWholeRowsAndEndsOnAnEmptyOne) {
  const std::vector<std::pair<int, int>> filled = {{0, 0}, {1, 3}, {3, 3}, {4, 6}};
  for (const auto& [owned, count] : filled) EXPECT_EQ(CharaStoryRules::FilledCount(owned), count) << owned;
  struct Case {
    int filledOwned, notOwned, rows;
  };
  // Four owned (six with the fillers) and five not owned: (5 + 6) / 3 + 2.
  const std::vector<Case> cases = {{6, 5, 5}, {3, 0, 2}, {0, 3, 2}, {0, 0, 1}, {6, 6, 5}};
  // A sum that 3 divides gets one row more, (6 + 6) / 3 + 1 = 5; a remainder needs another row for
  // itself.
  for (const auto& [filledOwned, notOwned, rows] : cases) {
    EXPECT_EQ(CharaStoryRules::GridRows(filledOwned, notOwned), rows) << filledOwned << " " << notOwned;
  }
}

TEST_F(TileRulesTest, ACharacterMapCountsWhenItsCharacterIsShownAndItIsPlayable) {
  AddRows<MstQuestChapterData>({{.chapterId = 31, .category = 3}});
  // The rows go in as 313, 311, 312, so that the order of the table differs from that of the ids
  // and of the playable list.
  AddRows<MstQuestMapData>({{.mapId = 313, .chapterId = 31}, {.mapId = 311, .chapterId = 31}, {312, 31}});
  AddRows<MstQuestQuestgroupData>({{.questGroupId = 3131, .mapId = 313, .relCharaId = 4},
                                   {.questGroupId = 3111, .mapId = 311, .relCharaId = 1},
                                   {.questGroupId = 3121, .mapId = 312, .relCharaId = 2}});
  BuildTables();
  // Hiding character 2 drops map 312 from the result although it is playable.
  const auto shown = [](int chara) { return chara != 2; };
  const auto maps = CharaStoryRules::PlayableMaps(Tree().mapDataList, {311, 312, 313}, shown);
  EXPECT_EQ(Select(maps, [](const auto& map) { return map->mapId; }), (std::vector{313, 311}));
  EXPECT_TRUE(CharaStoryRules::PlayableMaps(Tree().mapDataList, {}, shown).empty());
  // Her first map in the order of the table; a friend without one has no story to open.
  const std::vector<std::pair<int, int>> stories = {{4, 313}, {1, 311}, {2, 312}, {9, 0}};
  for (const auto& [chara, map] : stories) {
    // This lookup takes neither the playable maps nor the shown characters, so character 2 still
    // finds 312.
    const auto story = CharaStoryRules::StoryMapOf(Tree().mapDataList, chara);
    EXPECT_EQ(story ? story->mapId : 0, map) << chara;
  }
}

}  // namespace
