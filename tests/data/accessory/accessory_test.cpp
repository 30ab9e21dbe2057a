#include "net/protocol/accessory.h"

#include <gmock/gmock.h>

#include "data/accessory/data_manager_accessory.h"
#include "data/chara/data_manager_chara.h"
#include "data/item/data_manager_item.h"
#include "data/mst/mst_accessory.h"
#include "tests/support/data/data_test.h"

namespace {

using testing::ElementsAre;

// The id is also the number in the icon's name that is checked below.
constexpr int kRibbon = 110002;
// A material: fed to another accessory, it adds its levelupNum of 10 levels.
constexpr int kPolish = 110003;

class AccessoryTest : public DataTest {
 protected:
  AccessoryTest() {
    // Two rows for the same rarity: the first one counts. The level limit of 25 and the price of
    // 300 in the tests come from it.
    AddRows<MstAccessoryRarityData>({{2, "", 25, 300}, {2, "", 99, 1}});
    AddRows<MstAccessoryData>(
        {{.id = kRibbon,
          .rarity = 2,
          .hpParamLv1 = 100,
          .hpParamLvMiddle = 600,
          .hpParamLvMax = 900,
          .tryParamLvMax = 2,
          .lvMiddleNum = 50,
          .lvMaxNum = 80},
         {.id = kPolish, .rarity = 2, .atkParamLvMax = 8, .lvMiddleNum = 5, .lvMaxNum = 5, .levelupNum = 10}});
    BuildTables();
  }

  static DataManagerCharaAccessory& Accessories() { return DataManager::DmChAccessory(); }
  static Shared<OwnedAccessory> Make(int itemId, int level) {
    return MakeShared<OwnedAccessory>(Protocol::Accessory{.item_id = itemId, .level = level});
  }
};

TEST_F(AccessoryTest, ParametersFollowTwoStraightLines) {
  const auto ribbon = Accessories().GetAccessoryData(kRibbon);
  // From level 1 to 50 Hp climbs from 100 to 600, and from there to 900 at level 80. Level 25
  // gives 100 + 500 * 24 / 49 = 344.9, cut to 344. Levels 0 and 90 are taken as 1 and 80.
  EXPECT_THAT(Select(std::array{0, 25, 49, 50, 65, 90}, [&](int level) { return ribbon->GrowSimulate(level).Hp; }),
              ElementsAre(100, 344, 589, 600, 750, 900));
  EXPECT_THAT(ribbon->GrowSimulate(90).ParamCheck(), ElementsAre("Hp", "Try"));
  // Middle and last level are both 5 here, so the second line has no length. Level 7 is held at 5
  // and gives the last value.
  EXPECT_EQ(Accessories().GetAccessoryData(kPolish)->GrowSimulate(7), (AccessoryLevelParam{.Level = 5, .Atk = 8}));

  // 10 + 5 + 7 + 9 = 31 is held at the rarity's limit of 25. Below, the polish adds its 10 and not
  // its own level: 20.
  EXPECT_EQ(Make(kRibbon, 10)->GrowSimulate({Make(kRibbon, 5), Make(kRibbon, 7), Make(kRibbon, 9)}).Level, 25);
  EXPECT_EQ(Make(kRibbon, 10)->GrowSimulate({Make(kPolish, 1)}).Level, 20);

  const auto item = DataManager::DmItem().GetItemStaticBase(kRibbon);
  EXPECT_EQ(item->GetIconName(), "Texture2D/Icon_Accessory/icon_accessory_110002");
  EXPECT_EQ(item->GetSalePrice(), 300);
}

// New master tables (a data update) replace every accessory: none of the old tables' stays.
TEST_F(AccessoryTest, TablesReadAgainReplaceWhatTheOldOnesHeld) {
  // Holding on to the old object keeps its address from being used again, so the comparison at the
  // end cannot match by chance.
  const auto old = Accessories().GetAccessoryData(kRibbon);
  mst.cacheMst(MstTable(std::vector<MstAccessoryData>{{.id = kRibbon, .rarity = 2}}));
  Accessories().InitializeMstData(mst);
  EXPECT_FALSE(Accessories().GetAccessoryData(kPolish));
  EXPECT_NE(Accessories().GetAccessoryData(kRibbon), old);
}

TEST_F(AccessoryTest, HoldingsChangeInPlaceAndSkipUnknownItems) {
  // Accessory 2 is of a kind that the tables do not have and is left out, so held[1] is number 3.
  Accessories().UpdateUserDataByServer({{1, kRibbon, 1}, {2, 119999, 1}, {3, kRibbon, 1}, {4, kRibbon, 1}});
  const auto held = Accessories().GetUserAccessoryList();
  ASSERT_THAT(Select(held, &OwnedAccessory::UniqId), ElementsAre(1, 3, 4));

  // The first record changes a level. The second, with status 1, removes its accessory, and the
  // third, with status 3, changes nothing: number 4 stays at level 1.
  const std::vector<Protocol::Accessory> changed{
      {1, kRibbon, 25}, {.accessory_id = 3, .manage_status = 1}, {.accessory_id = 4, .level = 9, .manage_status = 3}};
  server.Answer<AccessoryGrowCmd>({.assets = {.update_accessory_list = changed}});
  Accessories().RequestActionGrow(held[0], {held[1]});
  ASSERT_TRUE(Answered());
  EXPECT_THAT(server.Requests<AccessoryGrowCmd>().at(0).materials, ElementsAre(3));
  // held was fetched before the request, so the new value shows that the same object was updated
  // and not replaced.
  EXPECT_EQ(held[0]->Param.Hp, 344);
  EXPECT_EQ(held[2]->Level, 1);
  EXPECT_EQ(Accessories().GetHaveNumByAccessoryItemId(kRibbon), 2);
}

TEST_F(AccessoryTest, OnlyWhatIsWornIsTakenOff) {
  // Records 1 and 2 both name character 7 as owner, but the character's own record says that it
  // wears number 2.
  const std::vector<Protocol::Accessory> records{{1, kRibbon, 1, 7}, {2, kRibbon, 1, 7}, {3, kRibbon, 1, 0}};
  Protocol::Chara wearer{.chara_id = 7, .level = 1, .rank = 1, .accessory = Share(records[1])};
  // Takes wearer by reference, so a change made to it later goes out with the next call.
  const auto apply = [&] {
    DataManager::UpdateUserAssetByAssets({.update_chara_list = {{wearer}}, .update_accessory_list = records});
    return DataManager::DmChara().GetUserCharaData(7)->dynamicData->accessory;
  };
  const auto worn = apply();
  const auto held = Accessories().GetUserAccessoryList();
  // The character points to the very object in the holdings, not to a copy of it.
  EXPECT_EQ(worn, held.at(1));

  // The first is owned but not worn and the last has no owner, so no request goes out.
  Accessories().RequestActionRemoveCharaAccessory({held[0], held[2]});
  EXPECT_FALSE(DataManager::IsServerRequesting());
  server.Answer<CharaAccessoryEquipCmd>();
  Accessories().RequestActionRemoveCharaAccessory(held);
  ASSERT_TRUE(Answered());
  // Of the three only the worn one is sent, as its wearer with accessory 0, which takes it off.
  EXPECT_EQ(ToJson(server.Requests<CharaAccessoryEquipCmd>().at(0).equip_accessory_list),
            R"([{"chara_id":7,"accessory_id":0}])");

  // An accessory that is not among the holdings leaves the character with none.
  wearer.accessory = Share(Protocol::Accessory{.accessory_id = 404});
  EXPECT_FALSE(apply());
}

}  // namespace
