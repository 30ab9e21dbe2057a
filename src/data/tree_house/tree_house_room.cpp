/*
 * Converts pieces of furniture between the server's records and the room's own form, and fills a
 * saved slot.
 */
#include "data/tree_house/tree_house_room.h"

#include "core/prj_util.h"

TreeHouseFurnitureMapping TreeHouseFurnitureMapping::FromServer(const Protocol::MasterRoomFurniture& record) {
  return {record.index, record.furniture_id, Vec3Int(record.position_x, record.position_y, record.position_z),
          record.angle, record.effect_flg == 1};
}

// The reverse of FromServer: effectFlag goes out as 1 or 0, and only 1 reads back as true.
Protocol::MasterRoomFurniture TreeHouseFurnitureMapping::ConvertServerData() const {
  return {placementId, furnitureId, postion.x, postion.y, postion.z, angle, effectFlag ? 1 : 0};
}

void TreeHouseMyset::SetSaved(std::string savedName, std::int64_t serverTime) {
  name = std::move(savedName);
  saveTime = PrjUtil::ConvertTimeToDateTime(serverTime);
  isDataEnable = true;
}
