/*
 * Checks how items are classified, built from master tables, counted for the user and listed by
 * tab. Static records come from BuildTables or directly through Register, while the user's counts
 * come from server updates, direct changes or Give. The tab lists need both sides, because they
 * combine the user's map with the static records. All of it goes through the one manager behind
 * DmItem().
 */
#include "net/protocol/item.h"

#include <gmock/gmock.h>

#include "data/chara/chara_cloth_static.h"
#include "data/chara/chara_def.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_statics.h"
#include "data/mst/mst_chara.h"
#include "tests/support/data/data_test.h"

namespace {

using ItemDef::Kind;
using testing::ElementsAre;
using Tab = DataManagerItem::DispType;

// Short forms for the calls that the tests repeat. They are static because the state lives in the
// manager and not in the fixture.
class ItemTest : public DataTest {
 protected:
  static DataManagerItem& Items() { return DataManager::DmItem(); }
  static int Have(int itemId) { return Items().GetUserItemData(itemId).num; }
  static void Give(std::initializer_list<int> itemIds) {
    for (const int itemId : itemIds) Items().InsertUpdateUserMap(itemId, 1);
  }
  // Passes the user's whole item map to the tab, so the result shows both what the tab filters out
  // and how it sorts.
  static std::vector<int> Listed(Tab tab) {
    return Select(Items().GetUserTabItemList(Items().GetUserItemMap(), tab), &ItemData::id);
  }
  // Adds a record without a master table, so it works with or without BuildTables, and after it
  // the record joins those already built.
  static void Register(int itemId, std::string name, ItemDef::Rarity rarity = {}) {
    Items().AddMstDataByItem({ItemCommonData::CreateDirect(itemId, std::move(name), "", 0, rarity, 1)});
  }
};

TEST(ItemDefTest, TheRangeOfAnIdTellsItsKind) {
  // Most cases sit at the edge of a range, such as 1000 and 1001 or 14500 and 14501. A kind may
  // own more than one range: PROMOTE_EXT returns at 16500, after PELKABOARD at 15500. Gaps such as
  // 45000 and ids beyond the last range are INVALID.
  const std::pair<int, Kind> cases[] = {
      {-5, Kind::INVALID},     {0, Kind::INVALID},         {1000, Kind::CHARA},       {1001, Kind::NPC},
      {14500, Kind::PROMOTE},  {14501, Kind::PROMOTE_EXT}, {15500, Kind::PELKABOARD}, {16500, Kind::PROMOTE_EXT},
      {30100, Kind::STONE},    {30101, Kind::COMMON},      {45000, Kind::INVALID},    {1500000, Kind::CLOTHES},
      {2000001, Kind::INVALID}};
  for (const auto& [id, kind] : cases) EXPECT_EQ(ItemDef::Id2Kind(id), kind) << id;
}

TEST_F(ItemTest, AnExpItemGivesMoreToItsOwnAttribute) {
  using enum CharaDef::AttributeType;
  // A row holds the item, its attribute, the plain experience, the experience for its own
  // attribute, and the gold. Attribute 0 suits everyone: 13001 gives its plain 400 with ratio 150,
  // and the 900 is not used.
  AddRows<MstCharaLevelItemData>({{13001, 0, 400, 900, 5}, {13002, 1, 1000, 1505, 7}, {13003, 1, 0, 10, 9}});
  BuildTables();
  const auto gain = [](int itemId, CharaDef::AttributeType attribute) {
    const auto result = ItemDef::GetAddCharaLevelExpBase(itemId, attribute);
    return std::vector<std::int64_t>{result.addExp, result.needGold, result.ratioByAttribute};
  };
  EXPECT_THAT(gain(13001, BLUE), ElementsAre(400, 5, 150));
  // RED matches attribute 1, so the larger 1505 applies. It is 150.5 percent of 1000 and is
  // expected as 150.
  EXPECT_THAT(gain(13002, RED), ElementsAre(1505, 7, 150));
  EXPECT_THAT(gain(13002, BLUE), ElementsAre(1000, 7, 100));
  // A plain value of 0 gives ratio 0, so no division by it may happen. The next id has no row and
  // gives zeros.
  EXPECT_THAT(gain(13003, RED), ElementsAre(10, 9, 0));
  EXPECT_THAT(gain(13004, RED), ElementsAre(0, 0, 0));
  EXPECT_TRUE(Items().IsAllAttributeAddExpItem(13001));
  EXPECT_FALSE(Items().IsAllAttributeAddExpItem(13002));
}

TEST_F(ItemTest, BuildsItsOwnKindsAndKeepsTheFirstRecordOfAnId) {
  AddRows<MstItemCommon>({{.id = 30001, .name = "first", .iconName = "stone"}, {.id = 30001, .name = "second"}});
  // A preset entry needs both its id and its number under the same suffix. Here 03 has only an id
  // and 04 only a number, so neither becomes an item, which leaves 00 and 10.
  AddRows<MstItemPreset>({{.id = 200001,
                           .itemId00 = 7,
                           .itemId03 = 8,
                           .itemId10 = 9,
                           .itemNum00 = 1,
                           .itemNum04 = 5,
                           .itemNum10 = 3,
                           .itemDispType10 = 1}});
  AddRows<MstItemLottery>({{.id = 300001}, {.id = 300002}});
  AddRows<MstItemLotteryLineup>({{.lotteryItemId = 300002, .itemId = 5}, {.lotteryItemId = 300002, .itemId = 4}});
  AddRows<MstItemRecovery>({{.id = 31001, .recoveryVal = 30}});
  BuildTables();
  Register(30001, "third");
  Register(7, "");

  // The keys are in order of insertion, which is why 7 comes last. Lottery item 300001 has no
  // lineup and gets no record, and the second and third 30001 are ignored.
  EXPECT_THAT(KeysOf(Items().GetItemStaticMap()), ElementsAre(30001, 200001, 300002, 7));
  EXPECT_EQ(Items().GetItemStaticBase(30001)->GetName(), "first");
  EXPECT_EQ(Items().GetItemStaticBase(30001)->GetIconName(), "Texture2D/Icon_Item/stone");
  // Item 7 gets an icon path made from its id, padded to five digits.
  EXPECT_EQ(Items().GetItemStaticBase(7)->GetIconName(), "Texture2D/Icon_Item/icon_item_00007");
  EXPECT_THAT(Items().GetItemStaticBase(200001).As<ItemPresetData>()->SetItemList(),
              ElementsAre(ItemPresetData::Item{7, 1}, ItemPresetData::Item{9, 3, ItemPresetData::DispType::Hidden}));
  EXPECT_THAT(
      Select(Items().GetItemStaticBase(300002).As<ItemLotteryData>()->lineupList, &MstItemLotteryLineup::itemId),
      ElementsAre(5, 4));
  EXPECT_EQ(Items().StaminaRecoveryItemDataList.at(0).recoveryValue, 30);

  Items().AddMstDataByItemCharaMap(70022, 3);
  Items().AddMstDataByItemCharaMap(70022, 4);
  // The first mapping of 70022 wins, so it is 3 and not 4. Without a mapping 70023 gives 23, and a
  // character's id stands for itself.
  EXPECT_THAT(Select(std::array{70022, 70023, 1000, -1001}, [](int id) { return Items().ItemId2ChraId(id); }),
              ElementsAre(3, 23, 1000, -1));
}

// New master tables (a data update) replace every record: none of the old tables' stays.
TEST_F(ItemTest, TablesReadAgainReplaceWhatTheOldOnesHeld) {
  AddRows<MstItemCommon>({{.id = 30001, .name = "old"}, {.id = 30002, .name = "gone"}});
  BuildTables();
  // The new table lacks 30002, so merging it into the old records instead of replacing them would
  // leave that key behind.
  mst.cacheMst(MstTable(std::vector<MstItemCommon>{{.id = 30001, .name = "new"}}));
  Items().InitializeMstData(mst);
  EXPECT_THAT(KeysOf(Items().GetItemStaticMap()), ElementsAre(30001));
  EXPECT_EQ(Items().GetItemStaticBase(30001)->GetName(), "new");
}

TEST_F(ItemTest, TheUnionOfStonesFollowsBothKinds) {
  using enum DataManagerItem::CalcType;
  // Item 30100 is the sum of 30001 and 30002, here 5 + 7. A character in the answer also counts as
  // one owned item under its own id.
  Items().UpdateUserDataByServer({{30001, 5}, {30002, 7}}, {{.chara_id = 22}});
  EXPECT_EQ(Have(30100), 12);
  EXPECT_EQ(Have(22), 1);
  // Server numbers are totals and not gains: 30002 becomes 10, so the sum is 5 + 10.
  Items().UpdateUserDataByServer({{30002, 10}}, {});
  EXPECT_EQ(Have(30100), 15);
  // Taking 6 from 5 stops at 0, which leaves 0 + 10. A count of -1 would have made the sum 9.
  Items().UpdateUserDataByDirect({{30001, 6}}, Subtract);
  EXPECT_EQ(Have(30100), 10);
  // Entries that repeat an id add up: 0 + 1 + 2 makes 3, and the sum 13.
  Items().UpdateUserDataByDirect({{30001, 1}, {30001, 2}}, Add);
  EXPECT_EQ(Have(30100), 13);
  Items().UpdateUserDataByDirect({{30002, 4}}, Set);
  EXPECT_EQ(Have(30100), 7);
}

TEST_F(ItemTest, TheCommonTabHidesWhatIsSpentEndedOrUnknown) {
  AddRows<MstItemCommon>({{.id = 30001}, {.id = 30002}, {.id = 30100}, {.id = 30101}, {.id = 90001}, {.id = 90002}});
  // An item whose end is exactly now has ended, so 90001 is hidden. 90002 has an ended row
  // followed by a running one and stays. The row for item 5, which has no record, must do no harm.
  AddRows<MstItemEndtimeData>({{90001, TimeInDays(0)}, {90002, TimeInDays(-1)}, {90002, TimeInDays(1)}, {5, 0}});
  BuildTables();
  Items().UpdateUserDataByServer({{90002, 1}, {90001, 1}, {30999, 1}, {30101, 9}, {30001, 0}, {30002, 3}}, {});
  EXPECT_THAT(Listed(Tab::Common), ElementsAre(30002, 30101, 90002));
  // The list by kind is less strict than the tab: it keeps 30001 at 0 and the union 30100.
  EXPECT_THAT(Select(Items().GetUserItemListByKind(Kind::STONE), &ItemData::id), ElementsAre(30001, 30002, 30100));
  EXPECT_THAT(Listed(Tab::Undefined), ElementsAre());
}

TEST_F(ItemTest, EachTabHasItsOwnOrder) {
  // Names run against the ids, so that sorting by name and sorting by id give different results.
  // Ids 1 and 2 are the characters who own the clothes below.
  for (const int itemId : {10001, 13001, 1, 17301, 600001}) Register(itemId, "B");
  for (const int itemId : {10002, 13002, 2, 15001, 50001, 2001}) Register(itemId, "A");
  Register(2002, "", ItemDef::Rarity::STAR3);
  const auto cloth = [](int id, int charaId, int rank) {
    return MakeShared<CharaClothStatic>(MstCharaClothesData{.id = id, .getRank = rank}, charaId);
  };
  Items().AddMstDataByItem({cloth(70001, 1, 0), cloth(70002, 2, 0), cloth(70003, 1, 0), cloth(70004, 2, 3)});
  Give({17301, 13002, 13001, 10001, 10002, 15001, 70004, 70003, 70002, 70001, 600001, 50001, 2001, 2002});

  // Kinds are grouped first. Within a group, 13001 precedes 13002 by id although its name is
  // later, while 10002 precedes 10001 by name.
  EXPECT_THAT(Listed(Tab::Growth), ElementsAre(15001, 13001, 13002, 10002, 10001, 17301));
  // Clothes follow the name of their character, then their id: character 2 is "A", so 70002 leads.
  // 70004 has a getRank of 3 and is left out.
  EXPECT_THAT(Listed(Tab::Decoration), ElementsAre(50001, 600001, 70002, 70001, 70003));
  EXPECT_THAT(Listed(Tab::Photo), ElementsAre(2002, 2001));
}

TEST_F(ItemTest, ASaleAndTheNewMarksTakeEffectWithTheirAnswers) {
  server.Answer<NewFlgGetListCmd>({.new_flg_list = {{5, 1, 1}, {6, 1, 0}, {7, 2, 1}}});
  server.Answer<NewFlgUpdateCmd>();
  server.Answer<ItemSellCmd>({.assets = {.update_item_list = {{{30101, 40}}}}});
  Items().RequestGetNewFlag();
  Items().RequestActionUpdateNewFlag({8});
  Items().RequestActionItemSell({{14001, 2}});
  EXPECT_THAT(Items().GetOldItemIdList(), ElementsAre());
  ASSERT_TRUE(Answered());

  // Of the fetched flags only 5 counts: 6 fails on its last value and 7 on its middle one. 8 comes
  // from the update request, whose answer carries no list.
  EXPECT_THAT(Items().GetOldItemIdList(), testing::UnorderedElementsAre(5, 8));
  EXPECT_EQ(server.Requests<ItemSellCmd>().at(0).sell_item_list.at(0).item_num, 2);
  EXPECT_EQ(Have(30101), 40);
}

}  // namespace
