// What stands in a tree house: its layout, its characters, and the slots in which layouts are saved.
#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/base/geometry.h"
#include "net/protocol/tree_house.h"

struct TreeHouseFurnitureMapping {
  static TreeHouseFurnitureMapping FromServer(const Protocol::MasterRoomFurniture& record);
  Protocol::MasterRoomFurniture ConvertServerData() const;

  // From 1; the entry 0 names the piece whose music plays.
  int placementId = 0;
  int furnitureId = 0;
  // In thousandths of a unit. A rug's y is its place in the stack of rugs.
  Vec3Int postion{0};
  int angle = 0;  // Degrees.
  // Its light or motion is switched on.
  bool effectFlag = false;

  bool operator==(const TreeHouseFurnitureMapping&) const = default;
};

struct TreeHousePutCharaData {
  static TreeHousePutCharaData FromServer(const Protocol::MasterRoomChara& record) {
    return {record.index, record.chara_id, record.cloth_id, record.accessory_id};
  }
  Protocol::MasterRoomChara ConvertServerData() const { return {indexId, charaId, clothId, accessoryId}; }

  int indexId = 0;
  int charaId = 0;
  int clothId = 0;
  int accessoryId = 0;

  bool operator==(const TreeHousePutCharaData&) const = default;
};

struct TreeHouseMyset {
  void SetSaved(std::string savedName, std::int64_t serverTime);

  int mysetId = 0;
  std::string name = "未設定";
  DateTime saveTime;
  bool isDataEnable = false;
};
