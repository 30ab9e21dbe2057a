#include "data/accessory/owned_accessory.h"

#include "core/prj_util.h"
#include "data/accessory/data_manager_accessory.h"
#include "data/data_manager.h"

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
  if (AccessoryData) Param = AccessoryData->GrowSimulate(Level);
}

AccessoryLevelParam OwnedAccessory::GrowSimulate(const std::vector<Shared<OwnedAccessory>>& feedList) const {
  int level = Level;
  for (const auto& feed : feedList) {
    const int levelupNum = feed->AccessoryData->LevelupNum;
    level = std::min(level + (levelupNum > 0 ? levelupNum : feed->Level), AccessoryData->Rarity.LevelLimit);
  }
  return AccessoryData->GrowSimulate(level);
}
