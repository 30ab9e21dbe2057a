// The master records of the tree house.
#pragma once

#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

struct MstMasterRoomConfigData {
  static constexpr MstType kType = MstType::MASTER_ROOM_CONFIG_DATA;
  int id = 0;
  int shopId = 0;
  int gachaId = 0;
  int followDispNum = 0;
  int passingDispNum = 0;
  int passingBorderPoint = 0;
  int rankingDispNum = 0;
  int rankingBorderRank = 0;
  int stampLogDispNum = 0;
  int stampPointRate = 0;
  int stampPointRateFollow = 0;
  int stampPointRateFollower = 0;
  int stampPointRateFollowFollower = 0;
  RECORD(id, shopId, gachaId, followDispNum, passingDispNum, passingBorderPoint, rankingDispNum, rankingBorderRank,
         stampLogDispNum, stampPointRate, stampPointRateFollow, stampPointRateFollower, stampPointRateFollowFollower);
};

struct MstMasterRoomFurnitureData {
  static constexpr MstType kType = MstType::MASTER_ROOM_FURNITURE_DATA;
  int id = 0;
  int rarity = 0;
  std::string name;
  std::string reading;
  std::string flavorText;
  int stackMax = 0;
  int categoryMain = 0;
  int categorySub = 0;
  int sizeX = 0;
  int sizeY = 0;
  int sizeHeightOrDepth = 0;
  int locatorGoods = 0;
  int charaCountReaction = 0;
  std::string iconTexturePath;
  int iconCharaId = 0;
  std::string modelFileName;
  std::string embedImageName;
  std::string embedImageNameSub;
  int charaReactionId = 0;
  int kizunaBonusWeight = 0;
  int specialValue = 0;
  std::string bgmFilepath;
  std::string bgmName;
  RECORD(id, rarity, name, reading, flavorText, stackMax, categoryMain, categorySub, sizeX, sizeY, sizeHeightOrDepth,
         locatorGoods, charaCountReaction, iconTexturePath, iconCharaId, modelFileName, embedImageName,
         embedImageNameSub, charaReactionId, kizunaBonusWeight, specialValue, bgmFilepath, bgmName);
};

struct MstMasterRoomKizunaBonus {
  static constexpr MstType kType = MstType::MASTER_ROOM_KIZUNA_BONUS;
  int id = 0;
  int weight = 0;
  int kizunaPointIncrease = 0;
  int kizunaPointIncreaseMonthlyPack = 0;
  RECORD(id, weight, kizunaPointIncrease, kizunaPointIncreaseMonthlyPack);
};

struct MstMasterRoomActionData {
  static constexpr MstType kType = MstType::MASTER_ROOM_ACTION_DATA;
  int masterRoomActionId = 0;
  int charaId = 0;
  int clothesItemId = 0;
  RECORD(masterRoomActionId, charaId, clothesItemId);
};

struct MstMasterRoomMachineData {
  static constexpr MstType kType = MstType::MASTER_ROOM_MACHINE_DATA;
  int id = 0;
  int getItemTime = 0;
  int getItemId = 0;
  int getItemNum = 0;
  int stackMax = 0;
  RECORD(id, getItemTime, getItemId, getItemNum, stackMax);
};

struct MstMasterRoomFuelData {
  static constexpr MstType kType = MstType::MASTER_ROOM_FUEL_DATA;
  int itemId = 0;
  int addTime = 0;
  RECORD(itemId, addTime);
};

struct MstMasterRoomStaminaBonus {
  static constexpr MstType kType = MstType::MASTER_ROOM_STAMINA_BONUS;
  int id = 0;
  int count = 0;
  int bonusPoint = 0;
  RECORD(id, count, bonusPoint);
};

}  // namespace ORVFW::Mst
