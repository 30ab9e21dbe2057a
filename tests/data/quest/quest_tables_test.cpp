/*
 * Checks how flat master rows become a tree of chapters, maps, groups and quests, and what the
 * tree answers once player progress is laid over it. Rows are added before the build, since the
 * build joins them by id. Progress comes in through UpdateUserDataByServer, which replaces the
 * earlier progress as a whole. Ids such as 404 have no row and stand for links that lead nowhere.
 */
#include "data/battle/enemy_data.h"
#include "data/battle/scenario_party.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_statics.h"
#include "tests/data/quest/quest_fixture.h"
#include "tests/support/data/fake_parameter_assets.h"
#include "tests/support/engine/base/steps_routines.h"

namespace {

using testing::ElementsAre;
using Category = QuestStaticChapter::Category;

TEST(QuestNodeTest, DerivesTraitsFromTheStageAndConditionsFromTheGroupId) {
  const auto traits = [](const char* stage) {
    const auto quest = QuestStaticQuestOne::ForPvp(stage, 0, 0);
    return fmt::format("{} {} {}", quest->traitsType, quest->traitsType2, quest->isNightTraits);
  };
  // A night stage has night as its second trait and also sets the flag. Where no trait is found
  // the name is "without".
  EXPECT_EQ(traits("SD_desert_night"), "desert night true");
  EXPECT_EQ(traits("city_without_cave"), "cave without false");
  EXPECT_EQ(traits("Jungle"), "without without false");

  const auto needs = [](int groupId, int charaId) {
    const QuestStaticQuestGroup group({.questGroupId = groupId, .relCharaId = charaId});
    return std::pair(group.targetCharaKizunaLevel(), group.targetCharaArtsLevel());
  };
  // 1233 asks for kizuna level 3 and its neighbour 1234 for arts level 5, but neither applies
  // unless the group names a character.
  EXPECT_EQ(needs(1233, 7), std::pair(3, 0));
  EXPECT_EQ(needs(1234, 7), std::pair(0, 5));
  EXPECT_EQ(needs(1234, 0), std::pair(0, 0));
}

TEST_F(QuestTest, LinksTheFourLevels) {
  // Only the first row carries 8, the reward group of quest 1112, so the pickup has one item.
  AddRows<MstQuestRewardgroupData>({{{{1, 8}}, 30101, 5}, {{}, 1, 1}, {{{2, 9}}, 1, 1}});
  BuildTables();
  const auto pack = Quests().GetQuestOnePackData(1111);
  EXPECT_THAT(Select(pack->questGroup->questOneList, &QuestStaticQuestOne::questId), ElementsAre(1111, 1112));
  EXPECT_THAT(Select(pack->questChapter->mapDataList, &QuestStaticMap::mapId), ElementsAre(11, 12));
  // The map takes the earliest start of its groups, 2 days ago rather than 1, and the farthest
  // end, the 1000 days of group 112.
  EXPECT_EQ(pack->questMap->LowStartTimeByGroup, TimeManager::Now().AddDays(-2));
  EXPECT_TRUE(pack->questMap->IsInfiniteEndTime());
  EXPECT_EQ(pack->questMap->largeEventUIData().openItemInfoOneData->questId, 1121);
  EXPECT_EQ(pack->questMap->largeEventUIData().pickupRewardOneData->RewardItemList.size(), 1U);
  EXPECT_EQ(pack->questDynamicOne->status(), QuestOneStatus::NEW);
  // A quest in the tree has a pack with status NEW before the server says anything, but it is
  // playable only once reported.
  EXPECT_THAT(Quests().GetPlayableQuestIdList(false), ElementsAre());
  EXPECT_FALSE(Quests().GetQuestOnePackData(404));
}

TEST_F(QuestTest, WaitsForItsParameterFilesAndLetsGoOfThem) {
  const auto assets = FakeParameterAssets::Install();
  AddRows<MstQuestTextinfoData>({{7, 1, 2, "first"}, {8}, {7, 0, 0, "second"}});
  assets->isLoaded = false;
  Routine build = Quests().InitializeMstData(MstManager::Instance(), {});
  // Step returns true while work is left. Until the files are loaded the routine keeps waiting and
  // leaves the tree empty.
  EXPECT_FALSE(RunUntil([&] { return !StepsRoutines::Step(build); }, 3));
  EXPECT_TRUE(Tree().oneDataList.empty());

  assets->isLoaded = true;
  EXPECT_FALSE(StepsRoutines::Step(build));
  EXPECT_THAT(Select(Quests().GetWaveTextInfoDataList(7), &WaveTextInfoData::InfoText), ElementsAre("first", "second"));
  Quests().Destory();
  EXPECT_THAT(assets->unloaded, ElementsAre("Quest/Parameter/questparam"));
}

TEST_F(QuestTest, JoinsWavesWithTheirEnemiesAndDrops) {
  AddRows<MstQuestWaveData>({{2, 1111, 10, 20}, {1, 1111, 404}, {3, 1112, 10, 20}});
  // Enemy 404 has no row of its own, so set 10 yields just 501 and 502.
  AddRows<MstQuestEnemiesData>({{10, 0, 501, 404, 502, 0, 1, 30}, {20, 601}});
  AddRows<MstQuestEnemyData>({{501, 20001, 5, 70}, {502, 20002, 6}});
  AddRows<MstQuestEnemyfriendsData>(
      {{.enemyId = 601, .charaId = 7, .level = 33, .drawId = 70, .photoId2 = 2001, .photoLv2 = 1}});
  // Enemy 501 and friend 601 both use draw 70, which is how quests 1111 and 1112 come to drop
  // 14001. The -1 and 0 name no item and are skipped.
  AddRows<MstQuestDrawItemData>({{70, -1}, {70, 14001}, {70, 0}});
  BuildTables();
  const auto enemy = MakeShared<EnemyStaticData>();
  enemy->baseData = MakeShared<EnemyStaticBase>();
  enemy->baseData->attribute = CharaDef::AttributeType::BLUE;
  // This second build replaces the first, so each wave still comes out once. Enemy 20002 gets no
  // data here and adds nothing to the attribute mask.
  Quests().InitializeMstDataInternal(mst, {{20001, enemy}});

  const auto normal = Tree().oneDataMap.at(1111);
  const auto& waves = normal->waveData.waveList;
  EXPECT_THAT(Select(waves, &QuestStaticWave::WaveStatic::id), ElementsAre(1, 2));
  EXPECT_THAT(waves[1].enemyList,
              ElementsAre(QuestStaticWave::EnemyData{501, 20001, 5, 30}, QuestStaticWave::EnemyData{502, 20002, 6, 0}));
  // Wave 2 has enemies and no party of friends, and wave 3 the reverse.
  EXPECT_FALSE(waves[1].vsFriendsList);
  EXPECT_EQ(normal->ennemyAttrMask, CharaDef::AttributeMask::BLUE);
  EXPECT_THAT(normal->DropItemList(), ElementsAre(14001));

  const auto& versus = Tree().oneDataMap.at(1112)->waveData.waveList.at(0);
  EXPECT_THAT(versus.enemyList, ElementsAre());
  ASSERT_EQ(versus.vsFriendsList->friends.size(), 1U);
  EXPECT_EQ(ToJson(versus.vsFriendsList->friends[0].photo.at(1)), R"({"id":2001,"level":33,"limit":0})");
  EXPECT_THAT(Tree().dropItemQuestMap.at(14001), ElementsAre(1111, 1112));
}

TEST_F(QuestTest, BonusDropsComeFromTheNearestLevelThatHasAny) {
  AddRows<MstQuestDrawItemData>({{1, 101}, {1, 0}, {2, 102}, {3, 103}});
  // The first two fields are a level, from 1 for a chapter to 4 for a quest, and an id on that
  // level. The last row puts 1111 on the group level, where no such group exists, so it has no
  // effect.
  AddRows<MstQuestQuestdropItemData>({{1, 1, TimeInDays(0), TimeInDays(3), 1},
                                      {2, 11, TimeInDays(0), TimeInDays(1), 2},
                                      {4, 1111, TimeInDays(2), TimeInDays(3), 3},
                                      {3, 1111, TimeInDays(0), TimeInDays(9), 3}});
  AddRows<MstQuestPhotoDropItemData>({{.targetId = 111, .photoId = 2001, .endDatetime = TimeInDays(1)}});
  BuildTables();
  const auto quest = Tree().oneDataMap.at(1111);
  EXPECT_EQ(quest->PhotoDropItemList().at(0).PhotoId, 2001);
  // Day 0 gives the map's 102, as the quest's own row is not active yet. On day 1 the map's period
  // is over and the chapter's 101 remains, on day 2 the quest's 103 wins, and by day 3 all have
  // ended.
  for (const std::vector<int>& expected : {std::vector{102}, {101}, {103}, {}}) {
    EXPECT_EQ(quest->QuestDropItemList().values_container(), expected);
    // TimeInDays counts from the current time, so each pass moves the clock on by one more day.
    TimeManager::SetServerStartTime(TimeInDays(1));
  }
  EXPECT_TRUE(quest->PhotoDropItemList().empty());

  Quests().AddEventCoin(1, 90001);
  // Chapter 404 does not exist, so its coin goes nowhere, while chapter 1 hands 90001 down to its
  // quests.
  Quests().AddEventCoin(404, 90002);
  EXPECT_THAT(quest->DropItemList(), ElementsAre(90001));
}

TEST_F(QuestTest, HandsActivePeriodsUpTheTree) {
  const auto active = [&](int level, int id) {
    return MstQuestQuestdropItemData{level, id, TimeInDays(-1), TimeInDays(1)};
  };
  AddRows<MstQuestQuestdropItemData>({active(4, 1111),
                                      active(4, 1112),
                                      active(3, 112),
                                      active(2, 11),
                                      active(2, 21),
                                      active(1, 2),
                                      {4, 3111, TimeInDays(1), TimeInDays(2)}});
  BuildTables();
  const auto ids = [](const auto& node) { return Select(node->drawItemTermDataList, &DrawItemTermData::Id); };
  // Periods set on a quest are listed under its group's id, and the two quests of group 111 make a
  // single entry there.
  EXPECT_THAT(ids(Tree().oneDataMap.at(1112)), ElementsAre(111));
  EXPECT_THAT(ids(Tree().groupDataMap.at(111)), ElementsAre(111));
  EXPECT_THAT(ids(Tree().mapDataMap.at(11)), ElementsAre(111, 112, 11));
  // Chapter 1 has no row of its own and stays empty despite map 11. Chapter 2 has one and lists
  // map 21 before itself.
  EXPECT_THAT(ids(Tree().chapterDataMap.at(1)), ElementsAre());
  EXPECT_THAT(ids(Tree().chapterDataMap.at(2)), ElementsAre(21, 2));
  EXPECT_THAT(ids(Tree().oneDataMap.at(3111)), ElementsAre());
}

TEST_F(QuestTest, BattleMissionsFollowTheProgress) {
  AddRows<MstQuestEvalSetData>({{1, 7, 404, 7}});
  AddRows<MstQuestEvalData>({{7, "quick", 2, 5}});
  AddRows<MstQuestCompData>({{1, 50001, 2}});
  BuildTables();
  // Like furniture, it is registered after the quests have been built.
  DataManager::DmItem().AddMstDataByItem({ItemCommonData::CreateDirect(50001, "chair", "", 0, {}, 1)});

  // Evaluation 404 is missing, but its slot stays as INVALID, so missions and clear flags keep
  // matching by position.
  const auto pack = Quests().GetBattleMissionPack(1111);
  EXPECT_THAT(Select(pack->staticData.mission, &BattleMissionOneStatic::type),
              ElementsAre(BattleMissionType::TURN_NUM, BattleMissionType::INVALID, BattleMissionType::TURN_NUM));
  EXPECT_EQ(pack->staticData.completeBonus.staticData->GetName(), "chair");
  EXPECT_THAT(pack->clearFlag, ElementsAre(false, false, false));
  EXPECT_EQ(Quests().GetBattleMissionPack(1112)->staticData.mission.size(), 3U);

  // 5 is 101 in binary and sets the first and third flags. 1121 has all three bits but no clears,
  // so it stays NEW.
  Quests().UpdateUserDataByServer({{1111, 5, 1}, {1112, 7, 1}, {1121, 7, 0}});
  EXPECT_THAT(pack->clearFlag, ElementsAre(true, false, true));
  EXPECT_THAT(Select(Quests().QuestDynamicData->oneDataList, &QuestDynamicQuestOne::status),
              ElementsAre(QuestOneStatus::CLEAR, QuestOneStatus::COMPLETE, QuestOneStatus::NEW));
}

TEST_F(QuestTest, TellsHowFarThePlayerHasCome) {
  BuildTables();
  Quests().UpdateUserDataByServer({{3111}, {404}, {1112, 0, 1}, {1111, 0, 2}, {4111, 0, 1}});
  EXPECT_THAT(Quests().GetPlayableQuestIdList(true), ElementsAre(1111, 1112, 4111));
  EXPECT_THAT(Quests().GetPlayableMapIdList(DataManagerQuest::kAllChapters), ElementsAre(11, 31, 41));
  EXPECT_THAT(Quests().GetPlayableMapIdList(3), ElementsAre(31));
  EXPECT_THAT(Quests().GetPlayableMapIdList(Category::STORY), ElementsAre(11, 31));
  EXPECT_THAT(Quests().GetAllClearGroupIdList(), ElementsAre(111, 411));
  // Map 12 counts as cleared because it has no quests at all, while 11 is held back by 1121 in
  // group 112.
  EXPECT_THAT(Quests().GetAllClearMapIdList(), ElementsAre(12, 41));
  EXPECT_EQ(Quests().GetChapterByNewestStory(Category::STORY)->chapterId, 1);
  EXPECT_FALSE(Quests().GetChapterByNewestStory(Category::PVP));

  // An update puts a new object in place of the old one, so whoever holds the earlier one still
  // sees 1111 as cleared.
  const auto before = Quests().QuestDynamicData;
  Quests().UpdateUserDataByServer({{2111}, {3111}});
  EXPECT_EQ(Quests().GetChapterByNewestStory(Category::STORY)->chapterId, 2);
  EXPECT_TRUE(before->IsClear(1111));
  EXPECT_FALSE(Quests().QuestDynamicData->IsClear(1111));
}

TEST_F(QuestTest, CountsThePlaysLeftToday) {
  BuildTables();
  EXPECT_EQ(Quests().CalcRestPlayNumByQuestGroupId(111), 4);
  Quests().UpdateUserDataByServer({{.quest_id = 1111, .today_clear_num = 1}, {.quest_id = 1112, .today_clear_num = 2}});
  // 1111 by itself has 3 - 1 = 2 plays left, though its group, which allows 4 in all, has only 4 -
  // 1 - 2 = 1.
  EXPECT_EQ(Quests().CalcRestPlayNumByQuestOneId(1111), 2);
  EXPECT_EQ(Quests().CalcRestPlayNumByQuestGroupId(111), 1);
  EXPECT_EQ(Quests().CalcRestPlayNumByQuestOneId(1112), DataManagerQuest::kNoPlayLimit);
  EXPECT_EQ(Quests().CalcRestPlayNumByQuestGroupId(112), DataManagerQuest::kNoPlayLimit);
  Quests().UpdateUserDataByServer({{.quest_id = 1111, .today_clear_num = 5}});
  // 5 plays exceed both limits, and the rest stops at 0 instead of going negative.
  EXPECT_EQ(Quests().CalcRestPlayNumByQuestOneId(1111), 0);
  EXPECT_EQ(Quests().CalcRestPlayNumByQuestGroupId(111), 0);
}

}  // namespace
