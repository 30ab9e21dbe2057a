/*
 * Turns a server record into an accessory copy and keeps its parameters in step with its level.
 * Construction fixes the ids, the time of receipt and the master entry, then leaves the changeable
 * values to Update, which later merges call on the same object.
 */
#include "data/accessory/owned_accessory.h"

#include "core/prj_util.h"
#include "data/accessory/data_manager_accessory.h"
#include "data/data_manager.h"
#include "engine/base/collections.h"

OwnedAccessory::OwnedAccessory(const Protocol::Accessory& record)
    : UniqId(record.accessory_id),
      ItemId(record.item_id),
      GetTime(PrjUtil::ConvertTimeToDateTime(record.insert_time)),
      AccessoryData(DataManager::DmChAccessory().GetAccessoryData(record.item_id)) {
  Update(record);
}

void OwnedAccessory::Update(const Protocol::Accessory& record) {
  Level = record.level;
  CharaId = record.owner_id;
  IsLock = record.lock_flg == 1;
  UpdateTime = PrjUtil::ConvertTimeToDateTime(record.update_time);
  // Runs after the level is set, since the parameters are derived from it.
  if (AccessoryData) Param = AccessoryData->GrowSimulate(Level);
}

AccessoryRules::Facts OwnedAccessory::Facts() const {
  return {.itemId = ItemId,
          .rarity = AccessoryData ? AccessoryData->Rarity.Rarity : 0,
          .level = Level,
          .levelupNum = AccessoryData ? AccessoryData->LevelupNum : 0};
}

AccessoryLevelParam OwnedAccessory::GrowSimulate(const std::vector<Shared<OwnedAccessory>>& feedList) const {
  const std::vector<AccessoryRules::Facts> materials = Select(feedList, &OwnedAccessory::Facts);
  // Needs a master entry, because both the level limit and the resulting parameters come from it.
  // The copy itself is not changed.
  return AccessoryData->GrowSimulate(
      AccessoryRules::LevelAfterFeeding(Level, AccessoryData->Rarity.LevelLimit, materials));
}
