// The rules of the sample world that the code takes for granted, checked on the tables as the sandbox serves them.
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "assets/asset_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/mst/mst_records.h"
#include "data/quest/data_manager_quest.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/base/text.h"
#include "tests/support/data/sample_world.h"

namespace {

using ModeCategory = DataManagerServerMst::ModeReleaseData::ModeCategory;

// Each table's levels run from 1 without a gap, in their order, for each level table id.
template <class Row, class Key>
void ExpectLevelsFromOne(const MstManager& mst, Key key) {
  // The lists keep the order in which the rows are served, so the check below fails on a gap, a
  // duplicate and a wrong order alike: levels 1, 2, 4 fail at i = 2, where 4 meets the expected 3.
  std::map<int, std::vector<int>> levels;
  for (const auto& row : mst.GetMst<Row>()) levels[key(*row)].push_back(row->level);
  // Without rows the loop below would check nothing and pass, so an empty table is a failure of
  // its own.
  ASSERT_THAT(levels, testing::Not(testing::IsEmpty())) << EnumName(Row::kType);
  for (const auto& [id, list] : levels) {
    for (int i = 0; i < Count(list); ++i) {
      ASSERT_EQ(list[i], i + 1) << EnumName(Row::kType) << " " << id;
    }
  }
}

// Ids follow each other in each group.
void ExpectConsecutive(const std::map<int, std::set<int>>& groups, const char* what) {
  for (const auto& [group, ids] : groups) {
    // A set holds each id once, so its span equals its size only without a gap: {5, 6, 8} spans 8
    // - 5 + 1 = 4 but holds 3. The callers create a group by inserting into it, so no set is empty
    // and both ends can be read.
    EXPECT_EQ(*ids.rbegin() - *ids.begin() + 1, Count(ids)) << what << " of " << group << " leave a gap";
  }
}

void ExpectMatchesSomething(const CharaEffectCondition& condition, const std::string& where) {
  EXPECT_TRUE(ToInt(condition.attributeMask) != 0 && ToInt(condition.waveEnemyMask) != 0 &&
              ToInt(condition.healthMask) != 0 && ToInt(condition.targetMask) != 0)
      << where << " has a mask of 0, which matches nothing";
}

void ExpectMatchesSomething(const Shared<CharaStaticAction>& action) {
  // A missing action passes here; ExpectEffective in the other sample world test is what fails on
  // one.
  if (!action) return;
  for (const auto& hit : action->damageList) ExpectMatchesSomething(hit, action->actionName);
  for (const auto& buff : action->buffList) ExpectMatchesSomething(buff, action->actionName);
}

TEST_F(SampleWorld, KeepsTheRulesThatTheCodeReliesOn) {
  // A fatal failure inside Enter returns only from Enter, so the macro is needed to stop this test
  // as well.
  ASSERT_NO_FATAL_FAILURE(Enter());

  // This table is read as one run of levels, so a constant key puts all its rows into one group.
  ExpectLevelsFromOne<MstLevelData>(mst, [](const auto&) { return 0; });
  ExpectLevelsFromOne<MstCharaLevelData>(mst, [](const auto& row) { return row.levelId; });
  ExpectLevelsFromOne<MstPhotoLevelData>(mst, [](const auto& row) { return row.levelId; });

  // The quest tree: no id on two of its levels, and chapters of a line and maps of a chapter one after another. A
  // line's hard twins (the chapters that another names as its hard mode) run apart from its normal chapters.
  std::set<int> treeIds;
  // One set serves all four tables below, so an id that comes twice fails whether the rows share a
  // table or not.
  const auto expectNew = [&](int id) { EXPECT_TRUE(treeIds.insert(id).second) << id << " is on two levels"; };
  std::set<int> hardChapters;
  // The twins are gathered in a pass of their own, since a twin's row may come before the row that
  // names it.
  for (const auto& row : mst.GetMst<MstQuestChapterData>()) {
    if (row->hardChapterId != 0) hardChapters.insert(row->hardChapterId);
  }
  std::map<int, std::set<int>> chaptersOfLine;
  std::map<int, std::set<int>> mapsOfChapter;
  for (const auto& row : mst.GetMst<MstQuestChapterData>()) {
    expectNew(row->chapterId);
    const bool hard = hardChapters.contains(row->chapterId);
    // Doubling the category leaves room for the hard flag: category 3 gives group 6 for its normal
    // chapters and 7 for its twins. A failure prints this group number, not the category.
    chaptersOfLine[2 * row->category + (hard ? 1 : 0)].insert(row->chapterId);
    if (hard) EXPECT_EQ(row->hardChapterId, 0) << row->chapterId << " is a hard twin with a hard twin of its own";
  }
  for (const auto& row : mst.GetMst<MstQuestMapData>()) {
    expectNew(row->mapId);
    mapsOfChapter[row->chapterId].insert(row->mapId);
  }
  for (const auto& row : mst.GetMst<MstQuestQuestgroupData>()) expectNew(row->questGroupId);
  for (const auto& row : mst.GetMst<MstQuestQuestoneData>()) expectNew(row->questOneId);
  ExpectConsecutive(chaptersOfLine, "the chapters");
  ExpectConsecutive(mapsOfChapter, "the maps");

  std::set<int> commonItems;
  for (const auto& row : mst.GetMst<MstItemCommon>()) commonItems.insert(row->id);
  for (const auto& row : mst.GetMst<MstItemRecovery>()) EXPECT_TRUE(commonItems.contains(row->id)) << row->id;

  // One rank table serves every character.
  std::set<int> rankIds;
  for (const auto& row : mst.GetMst<MstCharaData>()) rankIds.insert(row->rankId);
  // Fatal, because the loop below reads the first element of the set.
  ASSERT_EQ(rankIds.size(), 1);
  std::set<int> ranks;
  for (const auto& row : mst.GetMst<MstCharaRankData>()) {
    EXPECT_EQ(row->rankId, *rankIds.begin());
    ranks.insert(row->rank);
  }

  // A cast big enough for every screen: all six attributes, several rarities.
  std::set<int> attributes;
  std::set<int> rarities;
  for (const auto& row : mst.GetMst<MstCharaData>()) {
    attributes.insert(row->attribute);
    rarities.insert(row->rankLow);  // The stars that she joins with.
  }
  EXPECT_GE(Count(mst.GetMst<MstCharaData>()), 24);
  // Equality also rejects any attribute outside 1 to 6. The inner parentheses keep the macro from
  // splitting its arguments at the commas in the braces.
  EXPECT_EQ(attributes, (std::set{1, 2, 3, 4, 5, 6}));
  EXPECT_GE(rarities.size(), 2);

  const DataManagerChara& charas = DataManager::DmChara();
  for (const auto& row : mst.GetMst<MstCharaData>()) {
    SCOPED_TRACE(row->name);
    const auto chara = charas.GetCharaStaticData(row->id);
    ASSERT_TRUE(chara) << "no parameters for " << row->id;
    // Both ends count: a character from rank 2 to 4 needs rows for 2, 3 and 4 in the rank table
    // gathered above.
    for (int rank = row->rankLow; rank <= row->rankHigh; ++rank) EXPECT_TRUE(ranks.contains(rank)) << rank;
    EXPECT_EQ(chara->baseData.assetId, row->id);
    // The id is padded to four digits, so 7 would look for ch_0007_a.
    EXPECT_TRUE(AssetManager::IsExsistAssetData(fmt::format("Charas/Model/ch_{:04}_a", row->id)));
    EXPECT_EQ(Count(chara->orderCardList), 5);
    for (const CharaOrderCard& card : chara->orderCardList) EXPECT_NE(card.type, CharaDef::OrderCardType::INVALID);
    ASSERT_FALSE(chara->promoteList.empty());
    for (const CharaPromotePreset& stage : chara->promoteList) {
      ASSERT_EQ(Count(stage.promoteOneList), CharaPromotePreset::kSlotCount);
      for (const CharaPromoteOne& slot : stage.promoteOneList) EXPECT_NE(slot.promoteId, 0) << stage.PromoteNum;
    }
    for (const auto& action : {chara->normalAttackData, chara->specialAttackData, chara->artsData}) {
      ExpectMatchesSomething(action);
    }
  }
  EXPECT_TRUE(AssetManager::IsExsistAssetData("Charas/Model/ch_1004_a"));

  const auto& quests = DataManager::DmQuest().QuestStaticData->oneDataMap;
  for (const int id : {10, 11, 12, 13, 14, 21, 50100, 10010101}) EXPECT_TRUE(quests.contains(id)) << "quest " << id;
  // The row type is deduced from the member pointer, so naming a field also picks the table to
  // search.
  const auto hasRow = [this]<class Row>(int Row::* field, int id) {
    return static_cast<bool>(FirstWhere(mst.GetMst<Row>(), [&](const auto& row) { return (*row).*field == id; }));
  };
  EXPECT_TRUE(hasRow(&MstMissionData::missionId, 10024));
  for (const int id : {30, 2000}) EXPECT_TRUE(hasRow(&MstShopData::shopId, id)) << "shop " << id;
  for (const int id : {100, 200, 300, 400, 501}) EXPECT_TRUE(hasRow(&MstHelpData::id, id)) << "help page " << id;
  std::set<ModeCategory> released;
  for (const auto& mode : DataManager::DmServerMst().ModeReleaseDataList) released.insert(mode.Category);
  // The loop runs over the enum rather than the table, so a mode added to the enum fails here
  // until a row releases it.
  for (const ModeCategory mode : EnumValues<ModeCategory>()) {
    EXPECT_TRUE(released.contains(mode)) << "nothing releases " << EnumName(mode);
  }
}

}  // namespace
