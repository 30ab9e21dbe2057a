/*
 * Follows the character tables from the loading of bundles to the lookups built on them. Most
 * tests add master rows and named parameter assets, call BuildTables, and then query the character
 * manager; anything added after that call would be missed. The joins under test go by asset name,
 * character id, label or period, and many checks concern what a lookup returns when a partner of
 * the join is absent. One test leaves the fixture out, because a filter element works out its type
 * from its name alone.
 */
#include "core/prj_util.h"
#include "data/chara/red_list.h"
#include "data/item/data_manager_item.h"
#include "data/mst/mst_event.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/engine/base/steps_routines.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Works for any list of handles whose objects have GetId, so characters, contacts and enemies can
// share it.
template <class Statics>
std::vector<int> Ids(const Statics& statics) {
  return Select(statics, [](const auto& item) { return item->GetId(); });
}

using CharaTablesTest = CharaWorld;

TEST_F(CharaTablesTest, WaitsForTheBundlesAndReleasesThemLater) {
  assets->isLoaded = false;
  Routine build = root.InitializeMstData();
  // A step returns true while the routine is still waiting. With the bundles held back it must
  // keep waiting and leave the list empty.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(StepsRoutines::Step(build));
  EXPECT_THAT(Charas().CharaStaticDataList(), IsEmpty());
  assets->isLoaded = true;
  // Asserts instead of expecting, since the list below means nothing until the routine has
  // finished.
  ASSERT_TRUE(RunUntil([&] { return !StepsRoutines::Step(build); }));
  EXPECT_THAT(Ids(Charas().CharaStaticDataList()), ElementsAre(1, 2, 3, 4, 6));

  root.Initialize();
  EXPECT_THAT(assets->unloaded, testing::Contains("Charas/Parameter/parameter"));
}

TEST_F(CharaTablesTest, ACharacterJoinsItsRowAssetsStagesAndItems) {
  // The asset name carries the character id in four digits. A further _1 on an ability marks the
  // special one, so the ordinary ability stays missing.
  AddParameter("Arts/ParamArts_0002", CharaStaticAction{.actionName = "arts"});
  AddParameter("Ability/ParamAbility_0002_1", CharaStaticAbility{});
  BuildTables();
  const auto hero = Charas().GetCharaStaticData(kHero);
  EXPECT_EQ(hero->artsData->actionName, "arts");
  EXPECT_FALSE(hero->normalAttackData);
  // A missing ability leaves a null entry in the list instead of an empty list, so whoever walks
  // it has to test each handle.
  EXPECT_THAT(hero->abilityData, ElementsAre(nullptr));
  EXPECT_TRUE(hero->spAbilityData);
  EXPECT_EQ(hero->orderCardList.size(), 5);
  EXPECT_EQ(hero->promoteList.size(), 3);
  EXPECT_EQ(hero->maxPromoteNum, 2);
  EXPECT_EQ(hero->cueSheetName(), "cv_0045");
  EXPECT_EQ(DataManagerChara::CharaId2ModelId(kHero), 45);
  // Compares the raw pointers: the item manager must hand out the very same object, not an equal
  // copy.
  EXPECT_EQ(DataManager::DmItem().GetItemStaticBase(kHero).Get(), hero.Get());
  // The rank item resolves to 45, the number that is also the hero's model id, whereas the clothes
  // resolve to kHero.
  EXPECT_EQ(DataManager::DmItem().ItemId2ChraId(kRankItem), 45);
  EXPECT_EQ(DataManager::DmItem().ItemId2ChraId(kClothes), kHero);
  EXPECT_EQ(Charas().GetRankupRewardItem(kHero, 4), kClothes);
  EXPECT_EQ(Charas().GetRankupRewardItem(kHero, 5), 0);
  EXPECT_FALSE(CharaDef::IsExistRedListId(hero->baseData.AnimalRedListType()))
      << "a row that names no red list shows none on the profile";
  EXPECT_EQ(Charas().GetCharaClothesStaticData(kClothes + 1)->CharaId, 0);
}

TEST_F(CharaTablesTest, VariantsShareContactsAndGroupsOnlyAnIdentity) {
  // The rows are in reverse order of priority, so that the expected order 500002, 500001 can come
  // from sorting alone.
  AddRows<MstCharaMotionItemData>(
      {{.id = 500001, .charaId = kPartnerVariant, .voiceKey02 = "a", .voiceKey05 = "b", .priority = 9},
       {.id = 500002, .charaId = kPartner, .priority = 1},
       {.id = 500003, .charaId = kHero}});
  BuildTables();
  const auto same = [](int id, bool isInMine) { return Charas().GetSameCharaList(id, isInMine).values_container(); };
  // With isInMine false the character asked about is left out of her own list; with true she is in
  // it.
  EXPECT_THAT(same(kPartner, false), UnorderedElementsAre(kPartnerVariant, kOtherPartnerVariant));
  EXPECT_THAT(same(kPartnerVariant, false), UnorderedElementsAre(kPartner, kOtherPartnerVariant));
  EXPECT_THAT(same(kHeroGroupMate, true), UnorderedElementsAre(kHero, kHeroGroupMate));
  EXPECT_TRUE(Charas().CheckSameChara(kHero, {kPartner, kHeroGroupMate}));
  EXPECT_FALSE(Charas().CheckSameChara(kHero, kPartner));

  // Any member of the variant family sees the contacts of the whole family, but the hero's contact
  // does not reach her group mate.
  for (const int id : {kPartner, kPartnerVariant, kOtherPartnerVariant}) {
    EXPECT_THAT(Ids(Charas().GetContactByChara(id)), ElementsAre(500002, 500001));
  }
  EXPECT_THAT(Charas().GetContactByChara(kHeroGroupMate), IsEmpty());
  // The keys in between are empty and are skipped, so the list closes up to two entries.
  EXPECT_THAT(Charas().GetCharaContactStaticData(500001)->VoiceKeyList(), ElementsAre("a", "b"));
}

TEST_F(CharaTablesTest, EnemiesAreFoundByTheirAssetNames) {
  const EnemyStaticBase biter{.artsParamId = "Roar",
                              .actionParamList = {{5, "Bite", "1,0,2", "0"}, {1, "Missing"}},
                              .abilityFileName = "Tough"};
  // 00123 is a whole enemy with numbered parts. Part 4 follows a gap and is not picked up, 00125_1
  // has no enemy to belong to, and x holds no number.
  for (const char* name : {"00123", "00123_1", "00123_2", "00123_4", "00125_1", "x"}) {
    AddParameter(std::string("EnemyBase/ParamEnemyBase_") + name, biter);
  }
  AddParameter("EnemyBase/ParamEnemyBase_00124", EnemyStaticBase{.actionParamList = {{1, "Bite"}}, .modelId = 77});
  AddParameter("EnemyAttack/Bite", CharaStaticAction{});
  AddParameter("EnemyArts/Roar", CharaStaticAction{});
  AddParameter("Ability/Tough", CharaStaticAbility{});
  BuildTables();

  ASSERT_THAT(Ids(ValuesOf(Charas().GetEnemyStaticMap())), ElementsAre(123, 124));
  const auto enemy = Charas().GetEnemyStaticData(123);
  ASSERT_EQ(enemy->partsData.size(), 2);
  // A part carries the id of the enemy it belongs to, not a number of its own.
  EXPECT_EQ(enemy->partsData[1]->id, 123);
  EXPECT_TRUE(enemy->artsData && enemy->partsData[1]->abilityData);
  const auto& attacks = enemy->normalAttackData.attackList;
  // "1,0,2" becomes 1 and 2: zeros are dropped, so "0" gives an empty list.
  EXPECT_THAT(attacks.at(0).death, ElementsAre(1, 2));
  EXPECT_THAT(attacks.at(0).alive, IsEmpty());
  EXPECT_TRUE(attacks.at(0).param);
  // Both enemies point to one shared object for the attack, so a change made through one would
  // show in the other.
  EXPECT_EQ(attacks.at(0).param, Charas().GetEnemyStaticData(124)->normalAttackData.attackList.at(0).param);
  EXPECT_FALSE(attacks.at(1).param);
  // Without a modelId the enemy's own id serves as its model; 124 sets 77 instead.
  EXPECT_EQ(DataManagerChara::CharaId2ModelId(123), 123);
  EXPECT_EQ(DataManagerChara::CharaId2ModelId(124), 77);
}

TEST_F(CharaTablesTest, SkillLookUpsFallBack) {
  using Type = TacticsParam::Tactics::Type;
  EXPECT_EQ(Charas().GetTacticsSkillStaticData(9)->id, 9);
  EXPECT_THAT(Charas().GetTacticsParamData(Type::HP_PER).param, ElementsAre(1));

  // Number 3 is left out on purpose: loading stops at the gap, so 4 is never read and two skills
  // remain.
  for (const int id : {1, 2, 4})
    AddParameter(fmt::format("TacticsSkill/ParamTacticsSkill_0{}", id), TacticsStaticSkill{id});
  AddParameter("TacticsParam", TacticsParam{{{.type = Type::TURN_NUM}}});
  BuildTables();
  EXPECT_EQ(Charas().GetTacticsSkillStaticData().size(), 2);
  // The skill returned in place of a missing one may be either of those loaded, and the test does
  // not fix which.
  EXPECT_THAT(Charas().GetTacticsSkillStaticData(4)->id, testing::AnyOf(1, 2));
  EXPECT_EQ(Charas().GetTacticsParamData(Type::HP_PER).type, Type::TURN_NUM);
  // 80009 is answered with another skill, but 80002 with null, so callers still have to test the
  // handle.
  EXPECT_EQ(Charas().GetMasterSkillStaticData(80009)->id, 80001);
  EXPECT_FALSE(Charas().GetMasterSkillStaticData(80002));
}

TEST_F(CharaTablesTest, BonusesCountStrictlyInsideTheirPeriod) {
  const auto from = ServerTimeInDays(-1);
  const auto to = ServerTimeInDays(1);
  // The last row starts at this very moment and must not count yet, because both ends of a period
  // are exclusive.
  AddRows<MstEventBonusCharaData>(
      {{0, 1, from, to}, {5, 2, from, to}, {6, 3, from, to}, {5, 4, ServerTimeInDays(0), to}});
  BuildTables();
  const auto ids = [](const auto& bonuses) { return Select(bonuses, &BonusCharaData::charaId); };
  EXPECT_THAT(ids(Charas().GetBonusCharaDataList()), ElementsAre(1, 2, 3));
  EXPECT_THAT(ids(Charas().GetBonusCharaDataList(0)), ElementsAre(1));
  // Rows of event 0 apply to any event, so asking for 5 adds character 1 to its own character 2.
  EXPECT_THAT(ids(Charas().GetBonusCharaDataList(5)), ElementsAre(1, 2));
  EXPECT_THAT(Charas().GetBonusCharaDataList(5, PrjUtil::ConvertTimeToDateTime(to)), IsEmpty());
}

TEST_F(CharaTablesTest, FilterRowsAreJoinedByLabel) {
  const auto later = ServerTimeInDays(1);
  // Rows of one category and label merge into one filter. "joined" takes the lower priority, 2,
  // and so stands first, while its elements keep the row order. The same label in category 2 stays
  // a separate filter.
  AddRows<MstCharaFilterData>({{3, "HEAL", "", "late", "", later, 5},
                               {3, "MP", "", "joined", "own", later, 9},
                               {3, "GUTS_LIST", "", "joined", "", 0, 2},
                               {2, "SELF", "", "joined", "", 0, 1}});
  BuildTables();
  const auto& filters = Charas().FilterDataListMiracle();
  ASSERT_EQ(filters.size(), 2);
  EXPECT_EQ(filters[0]->Priority, 2);
  EXPECT_THAT(Select(filters[0]->ElementList, &FilterElementOne::FilterName), ElementsAre("MP", "GUTS_LIST"));
  // One element that is already open is enough: MP starts tomorrow, but GUTS_LIST has started. The
  // other filter has just the late one.
  EXPECT_TRUE(filters[0]->IsEnabled());
  EXPECT_FALSE(filters[1]->IsEnabled());
  EXPECT_THAT(Charas().GetFriendFilterDataList(true), ElementsAre(filters[0]));
  EXPECT_EQ(Charas().FilterDataListCharacteristic().size(), 1);
  EXPECT_THAT(Charas().GetFriendFilterDataList(false), IsEmpty());
}

TEST(FilterElement, TakesItsTypeFromTheFirstEnumerationThatKnowsItsName) {
  using Category = SortFilterDefine::CharacteristicFilterCategory;
  using Type = SortFilterDefine::FilterElementType;
  // The category decides which enumerations are tried, so HEAL is a buff under Effect and nothing
  // under Invalid. A bare number such as 7 is accepted as a target too.
  const std::tuple<Category, const char*, Type> cases[] = {{Category::Conditions, "LOWER", Type::Condition},
                                                           {Category::Conditions, "without", Type::Terrain},
                                                           {Category::Conditions, "night", Type::Night},
                                                           {Category::Conditions, "SELF", Type::Invalid},
                                                           {Category::Target, "7", Type::Target},
                                                           {Category::Effect, "HEAL", Type::Buff},
                                                           {Category::Effect, "GUTS_LIST", Type::Guts},
                                                           {Category::Abnormal, "ICE", Type::Abnormal},
                                                           {Category::Abnormal, "BURNED", Type::Abnormal},
                                                           {Category::Invalid, "HEAL", Type::Invalid}};
  for (const auto& [category, name, type] : cases)
    EXPECT_EQ(FilterElementOne(category, name, {}).FilterType, type) << name;
  const FilterElementOne night(Category::Conditions, "night", {});
  // 1023 has the ten lowest bits set, so night fills the first mask as well as its own flag in the
  // second.
  EXPECT_EQ(ToInt(night.Traits), 1023);
  EXPECT_EQ(night.Traits2, CharaDef::AbilityTraits2::night);
}

TEST_F(CharaTablesTest, VoicesNamesAndBondRewards) {
  // Asking for 12 finds rows with 12 in first place. The second row belongs to another situation,
  // and the third has 12 as the partner.
  AddRows<MstCharaVoiceComboData>({{12, 3, 1, "x1", ""}, {12, 3, 2}, {3, 12, 1}});
  AddRows<MstNpcData>({{1001, "named"}});
  AddRows<MstKizunaRewardData>({{.level = 2, .artsMax = 3, .itemId = 99}});
  AddRows<MstCharaKizunaRewardData>({{kHero, 2, 14001, 5}, {kHero, 3, 14001, 6}});
  BuildTables();
  const auto combis = Charas().GetCharaVoiceCombiList(CharaVoiceCombi::SitType::BATTLE_START, 12);
  ASSERT_EQ(combis.size(), 1);
  EXPECT_EQ(combis[0].firstVoiceName(), "prd_cv_0012_x1");
  // An empty key yields no name at all, not a name with nothing after the prefix.
  EXPECT_FALSE(combis[0].secondVoiceName());
  EXPECT_EQ(DataManagerChara::GetNPCName(1001), "named");
  // 1004 has no row and still finds a name, while 1008 finds none.
  EXPECT_TRUE(DataManagerChara::GetNPCName(1004));
  EXPECT_FALSE(DataManagerChara::GetNPCName(1008));
  EXPECT_EQ(Charas().GetKizunaRewardData(2, kHero).itemNum, 5);
  // The partner has no reward of her own, so artsMax comes from the common row, but the item 99 in
  // that row is not passed on.
  EXPECT_EQ(Charas().GetKizunaRewardData(2, kPartner).artsMax, 3);
  EXPECT_EQ(Charas().GetKizunaRewardData(2, kPartner).itemId, 0);
  // Level 3 has no common row, so the hero's own reward of 6 is not found either.
  EXPECT_EQ(Charas().GetKizunaRewardData(3, kHero).itemNum, 0);
}

}  // namespace
