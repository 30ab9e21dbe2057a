/*
 * Loads the tree house's master tables and keeps the owned furniture, its two bonuses and the
 * favorites in step with the server's data. InitializeMstData has to come first, because merging
 * owned items uses the furniture map and the bonuses use the sorted tables. Item updates run
 * through the merge into UpdateBonuses, and flag lists run into ApplyFavorites.
 */
#include "data/tree_house/data_manager_tree_house.h"

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/owned_stacks.h"
#include "data/mst/mst_manager.h"

namespace {

using Category = TreeHouseFurnitureStatic::Category;

// The product is 525600, a year in minutes.
constexpr MstMasterRoomMachineData kIdleMachine{.getItemTime = 365 * 24 * 60, .getItemId = 30790};

}  // namespace

const std::map<Category, std::string> DataManagerTreeHouse::categoryList = {
    {Category::LARGE_FURNITURE, "大型家具"}, {Category::STAND, "立式家具"},
    {Category::GENERAL_MERCHANDISE, "雜貨"}, {Category::RUG, "地毯"},
    {Category::WALL_HANGINGS, "壁掛"},       {Category::CURTAIN, "窗簾"},
    {Category::WALL_PAPER, "壁紙"},          {Category::FLOOR_PAPER, "地板"},
    {Category::CEIL_LIGHT, "天花板照明"},
};

void DataManagerTreeHouse::InitializeMstData(const MstManager& mstManager) {
  // Without clearing, a reload would keep the old pieces, since try_emplace does not overwrite.
  furnitureStaticMap_.clear();
  for (const auto& row : mstManager.GetMst<MstMasterRoomFurnitureData>()) {
    const auto piece = MakeShared<TreeHouseFurnitureStatic>(row);
    furnitureStaticMap_.try_emplace(row->id, piece);
    DataManager::DmItem().AddMstDataByItem({piece});
  }
  mstMasterRoomKizunaBonusList_ = mstManager.GetMst<MstMasterRoomKizunaBonus>();
  SortByDescending(mstMasterRoomKizunaBonusList_, &MstMasterRoomKizunaBonus::weight);
  mstMasterRoomActionList_ = mstManager.GetMst<MstMasterRoomActionData>();
  mstMasterRoomMachineList_ = mstManager.GetMst<MstMasterRoomMachineData>();
  mstMasterRoomFuelList_ = mstManager.GetMst<MstMasterRoomFuelData>();
  mstMasterRoomStaminaBonusList_ = mstManager.GetMst<MstMasterRoomStaminaBonus>();
  SortByDescending(mstMasterRoomStaminaBonusList_, &MstMasterRoomStaminaBonus::count);
}

bool DataManagerTreeHouse::IsSpecialActionByChara(int actionId, int charaId, int clothesItemId) const {
  return std::ranges::any_of(mstMasterRoomActionList_, [=](const auto& row) {
    return row->masterRoomActionId == actionId && row->charaId == charaId && row->clothesItemId == clothesItemId;
  });
}

MstMasterRoomMachineData DataManagerTreeHouse::GetChargeBatteryData() const {
  // The result is a copy of the first row; further rows are not looked at.
  return mstMasterRoomMachineList_.empty() ? kIdleMachine : *mstMasterRoomMachineList_.front();
}

void DataManagerTreeHouse::UpdateUserDataByServer(const std::vector<Protocol::Item>& items) {
  MergeOwnedStacks(UserFurniturePackList, items, ItemDef::Kind::TREEHOUSE_FURNITURE, furnitureStaticMap_);
  // The bonuses are summed from the merged list, so this has to follow the merge.
  UpdateBonuses();
}

void DataManagerTreeHouse::UpdateBonuses() {
  int points = 0;
  int fiveStarCount = 0;
  for (const auto& pack : UserFurniturePackList) {
    // A stack without master data has neither points nor rarity to count.
    if (!pack->staticData) continue;
    points += pack->num * pack->staticData->kizunaBonusExp();
    // Copies are counted, not kinds: three copies of a five-star piece worth 20 add 60 points and
    // 3 to this count.
    if (pack->staticData->GetRarity() == ItemDef::Rarity::STAR5) fiveStarCount += pack->num;
  }
  KizunaBonusData = {points, mstMasterRoomKizunaBonusList_};
  StaminaBonusData = {fiveStarCount, mstMasterRoomStaminaBonusList_};
}

void DataManagerTreeHouse::InsertNewList(const std::vector<Protocol::NewFlg>& newFlagList) {
  // ApplyFavorites only patches the set, so ids that are absent from the new list have to be
  // dropped first.
  FavoriteFurnitureItemIdList.clear();
  ApplyFavorites(newFlagList);
}

void DataManagerTreeHouse::ApplyFavorites(const std::vector<Protocol::NewFlg>& flags) {
  for (const auto& [itemId, category, on] : flags) {
    // The list can carry flags of other categories, whose ids must not end up here.
    if (category != ToInt(NewFlgCategory::TREEHOUSE_FURNITURE_FAVORITE)) continue;
    // Flags apply in order, so the last one for an id decides; any value other than 1 removes it.
    if (on == 1) {
      FavoriteFurnitureItemIdList.insert(itemId);
    } else {
      FavoriteFurnitureItemIdList.erase(itemId);
    }
  }
}
