/*
 * Builds the accessory tables from the master rows, merges server records into the player's
 * holdings and sends the accessory commands. The tables have to be filled first, because the merge
 * drops a new record whose item id they lack. Held copies are shared and changed in place, and
 * characters are pointed at those same copies afterwards. The commands change no holdings here;
 * they pass ids on to the request, with this manager as its second argument.
 */
#include "data/accessory/data_manager_accessory.h"

#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/manage_status.h"
#include "data/mst/mst_accessory.h"
#include "data/mst/mst_index.h"
#include "data/mst/mst_manager.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "net/protocol/accessory.h"
#include "net/protocol/chara.h"
#include "net/typed_command.h"

void DataManagerCharaAccessory::InitializeMstData(const MstManager& mstManager) {
  // A held copy keeps the master entry that it found when it was made, so holdings left over from
  // before would go on using entries of the old table.
  userAccMap_.clear();
  accessoryMap_.clear();
  const auto rarities = IndexRows(mstManager.GetMst<MstAccessoryRarityData>(), &MstAccessoryRarityData::rarity);
  std::vector<Shared<ItemStaticBase>> items;
  for (const auto& row : mstManager.GetMst<MstAccessoryData>()) {
    // A rarity without a row of its own keeps its number, and its other fields stay at their
    // defaults.
    RarityData rarity{.Rarity = row->rarity};
    if (const auto found = ValueOr(rarities, row->rarity)) {
      rarity = {found->rarity, found->rarityName, found->levelLimit, found->sellPrice};
    }
    const auto data = MakeShared<AccessoryData>(*row, std::move(rarity));
    // The first row with an id wins. A second row with the same id adds neither a table entry nor
    // an item.
    if (accessoryMap_.try_emplace(row->id, data).second) items.emplace_back(MakeShared<AccessoryStaticData>(data));
  }
  DataManager::DmItem().AddMstDataByItem(items);
}

int DataManagerCharaAccessory::AccessoryStockLimit() const {
  return DataManager::DmServerMst().MstAppConfig.accessoryStocKLimit;
}

int DataManagerCharaAccessory::GetHaveNumByAccessoryItemId(int itemId) const {
  return static_cast<int>(
      std::ranges::count(userAccMap_, itemId, [](const auto& held) { return held.second->ItemId; }));
}

void DataManagerCharaAccessory::UpdateUserDataByServer(const std::vector<Protocol::Accessory>& chAccessoryList) {
  for (const auto& record : chAccessoryList) {
    const auto held = ValueOr(userAccMap_, record.accessory_id);
    if (!held) {
      // One that the master data does not know could be neither shown nor worn.
      if (GetAccessoryData(record.item_id)) userAccMap_[record.accessory_id] = MakeShared<Accessory>(record);
    } else if (ManageStatus::IsGone(record.manage_status)) {
      // This releases only the map's handle. A character still pointing at the copy keeps it alive
      // until its own handle is set again.
      userAccMap_.erase(record.accessory_id);
    } else if (record.manage_status == ManageStatus::kHeld) {
      held->Update(record);
    }
  }
}

void DataManagerCharaAccessory::UpdateFriendsAccessoryDataByServer(const std::vector<Protocol::Chara>& srvChList) {
  for (const auto& record : srvChList) {
    const auto chara = DataManager::DmChara().GetUserCharaData(record.chara_id);
    if (!chara) continue;
    // A record without an accessory, or with one that is not held, takes the accessory off the
    // character.
    chara->dynamicData->accessory = record.accessory ? ValueOr(userAccMap_, record.accessory->accessory_id) : nullptr;
  }
}

void DataManagerCharaAccessory::RequestActionUpdateStatus(const Shared<Accessory>& acc, bool isLock) {
  const std::vector<std::int64_t> one{acc->UniqId};
  // Locking and unlocking travel as two lists in one command, so the id goes into one and the
  // other stays empty.
  const std::vector<std::int64_t> none;
  DataManager::RequestAssets(AccessoryStatusCmd::Create(isLock ? one : none, isLock ? none : one), this);
}

void DataManagerCharaAccessory::RequestActionGrow(const Shared<Accessory>& acc, const AccessoryList& feedAccList) {
  DataManager::RequestAssets(AccessoryGrowCmd::Create(acc->UniqId, Select(feedAccList, &Accessory::UniqId)), this);
}

void DataManagerCharaAccessory::RequestActionSell(const AccessoryList& sellAccList) {
  DataManager::RequestAssets(AccessorySellCmd::Create(Select(sellAccList, &Accessory::UniqId)), this);
}

void DataManagerCharaAccessory::RequestActionRemoveCharaAccessory(const AccessoryList& targetAccList) {
  OrderedMap<int, std::vector<std::int64_t>> idsByWearer;
  for (const auto& accessory : targetAccList) {
    if (accessory->CharaId != 0) idsByWearer[accessory->CharaId].push_back(accessory->UniqId);
  }
  std::vector<Protocol::EquipAccessory> removals;
  for (const auto& [charaId, ids] : idsByWearer) {
    const auto chara = DataManager::DmChara().GetUserCharaData(charaId);
    const auto worn = chara ? chara->dynamicData->accessory : nullptr;
    // The character's own handle decides, not the wearer noted in the copy. If copies 11 and 12
    // both name character 5 and it wears 12, one removal is sent for character 5.
    if (worn && Contains(ids, worn->UniqId)) removals.push_back({.chara_id = charaId, .accessory_id = 0});
  }
  if (!removals.empty()) DataManager::RequestAssets(CharaAccessoryEquipCmd::Create(removals), this);
}
