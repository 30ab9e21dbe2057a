/*
 * Checks how accessories are sorted, filtered and split up for a screen's purpose, and how a
 * changed sort setting reaches the server. Six copies of four items serve the tests, and the
 * expected lists are their unique ids, 11 to 16. SortFilteredAccessoryList() filters and orders
 * first; SplitForPurpose() then takes the ordered list and moves or drops entries, keeping that
 * order within each group. Sort settings wait in a map of the manager until
 * RequestUpdateSortTypeData() sends them.
 */
#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/mst/mst_accessory.h"
#include "data/sort_filter/accessory_sort_filter.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "tests/support/data/data_test.h"

namespace {

using SortFilterDefine::RegisterType;
using SortFilterDefine::SortType;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Triple = std::tuple<int, int, int>;
using DispType = DataManagerCharaAccessory::DispType;

constexpr int kRibbon = 110001;    // Two stars, worn in battle.
constexpr int kBell = 110002;      // Three stars, always worn.
constexpr int kPolish = 110003;    // Two stars, a growth material.
constexpr int kGoldBell = 110004;  // Three stars, a growth material.

class AccessorySort : public DataTest {
 protected:
  AccessorySort() : manager(Node::Create("SortFilter").Add<SortFilterManager>()) {
    // The third column is the level limit, 20 for two stars and 30 for three, so copy 15 at level
    // 30 can grow no further.
    AddRows<MstAccessoryRarityData>({{2, "", 20, 100}, {3, "", 30, 200}});
    AddRows<MstAccessoryData>({{.id = kRibbon, .rarity = 2, .dispType = 2},
                               {.id = kBell, .rarity = 3, .dispType = 1},
                               {.id = kPolish, .rarity = 2, .levelupNum = 5, .dispType = 1},
                               {.id = kGoldBell, .rarity = 3, .levelupNum = 5, .dispType = 1}});
    BuildTables();
    // Unique id, item, level, wearer, lock.
    DataManager::DmChAccessory().UpdateUserDataByServer({{11, kRibbon, 5, 0, 0},
                                                         {12, kBell, 5, 1, 0},
                                                         {13, kRibbon, 5, 0, 1},
                                                         {14, kPolish, 1, 0, 0},
                                                         {15, kBell, 30, 2, 0},
                                                         {16, kGoldBell, 1, 0, 0}});
    server.AlwaysAnswer<NewFlgUpdateCmd>();
  }
  static std::vector<std::int64_t> Ids(const AccessorySortFilter::AccessoryList& list) {
    return Select(list, &OwnedAccessory::UniqId);
  }
  static Shared<OwnedAccessory> Held(std::int64_t uniqId) {
    return FirstWhere(DataManager::DmChAccessory().GetUserAccessoryList(),
                      [&](const auto& acce) { return acce->UniqId == uniqId; });
  }

  SortFilterManager& manager;
};

TEST_F(AccessorySort, TiesGoByItemThenCopyAndTheOrderReversesAll) {
  AccessorySortFilter& filter = SortFilterManager::Accessory();
  const std::tuple<SortType, bool, std::vector<std::int64_t>> cases[] = {
      {SortType::LEVEL, true, {15, 12, 13, 11, 16, 14}},
      {SortType::LEVEL, false, {14, 16, 11, 13, 12, 15}},
      {SortType::RARITY, true, {16, 15, 12, 14, 13, 11}},
      // Accessories have no names to sort by: item, then copy.
      {SortType::NAME, false, {11, 13, 12, 15, 14, 16}},
  };
  // An order of true means descending. By level, 15 leads with 30; 12, 13 and 11 share level 5,
  // and the bell's higher item id puts 12 before the ribbons, of which copy 13 precedes 11.
  // Ascending is the exact mirror, ties included.
  for (const auto& [key, order, expected] : cases) {
    EXPECT_THAT(Ids(filter.SortFilteredAccessoryList(RegisterType::ACCESSORY_ALL, key, order, {})),
                ElementsAreArray(expected))
        << EnumName(key) << " " << order;
  }
}

TEST_F(AccessorySort, FiltersNarrowOneAnotherButPickedOnesStay) {
  AccessorySortFilter& filter = SortFilterManager::Accessory();
  const auto list = [&](AccessorySortFilter::AccessoryList picked = {}) {
    return Ids(filter.SortFilteredAccessoryList(RegisterType::ACCESSORY_SELL, SortType::NAME, false, picked));
  };
  // Choosing both worn and unworn narrows nothing, so all six stay.
  filter.GetFilterStatus(RegisterType::ACCESSORY_SELL).SelectOwnerStatusList = {true, false};
  EXPECT_THAT(list(), ElementsAre(11, 13, 12, 15, 14, 16));
  // Three stars leave 12, 15 and 16. All three are of the Always type, and 12 and 15 are worn, so
  // 16 remains.
  filter.SetFilterStatus(RegisterType::ACCESSORY_SELL, {.SelectRarityList = {ItemDef::Rarity::STAR3},
                                                        .SelectDispTypeList = {DispType::Always},
                                                        .SelectOwnerStatusList = {false}});
  EXPECT_THAT(list(), ElementsAre(16));
  // Copy 13 fails the rarity filter but is picked already, and it comes back at its sorted place,
  // not at the end.
  EXPECT_THAT(list({Held(13)}), ElementsAre(13, 16));
  // The filters set for the sell list do not reach the other list.
  EXPECT_TRUE(filter.GetFilterStatus(RegisterType::ACCESSORY_ALL).Count() == 0);
}

TEST_F(AccessorySort, EachListPutsWhatItsPurposeNeedsFirst) {
  const AccessorySortFilter::AccessoryList sorted =
      SortFilterManager::Accessory().SortFilteredAccessoryList(RegisterType::ACCESSORY_ALL, SortType::NAME, false, {});
  // Selling moves the locked 13 to the end. For target 12, copy 15 is the same item and 16 a
  // three-star material, while 14 has too few stars. Equipping is the one purpose here that
  // shortens the list: 14 and 16 are materials, and 15 is on character 2.
  const std::tuple<AccessoryListPurpose, std::vector<std::int64_t>> cases[] = {
      {{.registerType = RegisterType::ACCESSORY_ALL}, {11, 13, 12, 15, 14, 16}},
      // At the level limit, or a material: behind.
      {{.registerType = RegisterType::ACCESSORY_GROW_BASE}, {11, 13, 12, 15, 14, 16}},
      {{.registerType = RegisterType::ACCESSORY_SELL}, {11, 12, 15, 14, 16, 13}},
      // The same item, or a material of the target's rarity or above; never the target, never a locked one.
      {{.registerType = RegisterType::ACCESSORY_GROW_MATERIAL, .growTarget = Held(12)}, {15, 16, 11, 13, 12, 14}},
      {{.registerType = RegisterType::ACCESSORY_GROW_MATERIAL}, {14, 16, 11, 13, 12, 15}},
      // Only wearable ones, and none that another character wears; hers first.
      {{.registerType = RegisterType::ACCESSORY_EQUIP, .selectCharaId = 1}, {12, 11, 13}},
  };
  for (const auto& [purpose, expected] : cases) {
    EXPECT_THAT(Ids(SplitForPurpose(sorted, purpose)), ElementsAreArray(expected)) << EnumName(purpose.registerType);
  }
}

TEST_F(AccessorySort, OnlyChangedSettingsAreSentAndTheLaterOfTwoCounts) {
  using Setting = SortFilterManager::SortTypeData;
  // As after a player's first update, so that only sort settings differ.
  DataManager::InsertNewList(UserFlagData().CreateServerRequestData({}));
  EXPECT_EQ(SortFilterManager::GetActiveSortTypeData(RegisterType::ACCESSORY_ALL).SortType(), SortType::LEVEL);
  SortFilterManager::UpdateSortFilterData(RegisterType::ACCESSORY_ALL,
                                          Setting(RegisterType::ACCESSORY_ALL, SortType::HP, true));
  SortFilterManager::UpdateSortFilterData(RegisterType::ACCESSORY_ALL,
                                          Setting(RegisterType::ACCESSORY_ALL, SortType::ATK, false));
  // The same as the server's: not sent.
  SortFilterManager::UpdateSortFilterData(RegisterType::ACCESSORY_SELL,
                                          Setting(RegisterType::ACCESSORY_SELL, SortType::LEVEL, true));
  // The pending ATK setting has replaced HP. A setting is stored as one signed number: the size is
  // the sort key, here 3 for ATK, and a minus means ascending.
  EXPECT_EQ(SortFilterManager::GetActiveSortTypeData(RegisterType::ACCESSORY_ALL).Signed(), -3);

  SortFilterManager::RequestUpdateSortTypeData();
  // The pending map is emptied on sending, before the answer arrives.
  EXPECT_TRUE(manager.LatestSortTypeDataMap->empty());
  ASSERT_TRUE(Answered());
  // The flag's id is the list, 26 for ACCESSORY_ALL, and category 4 holds the sort settings.
  // ACCESSORY_SELL is absent from the request.
  EXPECT_THAT(Select(server.Requests<NewFlgUpdateCmd>().back().new_flg_list,
                     [](const auto& flag) { return Triple(flag.any_id, flag.category, flag.new_mgmt_flg); }),
              ElementsAre(Triple(26, 4, -3)));
  // With the map empty, the setting now has to come from the stored flags.
  EXPECT_EQ(SortFilterManager::GetActiveSortTypeData(RegisterType::ACCESSORY_ALL).Signed(), -3);

  // Nothing differs from the stored settings, so no request goes out and the count stays at one.
  SortFilterManager::UpdateSortFilterData(RegisterType::ACCESSORY_SELL,
                                          Setting(RegisterType::ACCESSORY_SELL, SortType::LEVEL, true));
  SortFilterManager::RequestUpdateSortTypeData();
  EXPECT_FALSE(DataManager::IsServerRequesting());
  EXPECT_EQ(server.Requests<NewFlgUpdateCmd>().size(), 1);
}

}  // namespace
