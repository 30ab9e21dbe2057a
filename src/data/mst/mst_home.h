// The master records of the home room.
#pragma once

#include <cstdint>
#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

// kType is what ties the struct to its table: GetMst takes it from the row type and uses it as the
// index of the table, so a wrong value would ask for another table's rows. RECORD repeats the
// fields in declaration order; a new field goes into both lists.
struct MstHomeFurnitureData {
  static constexpr MstType kType = MstType::HOME_FURNITURE_DATA;
  int id = 0;
  int category = 0;
  int charaReactionId = 0;
  std::string flavorText;
  std::string modelFileName;
  std::string name;
  int rarity = 0;
  int photoId = 0;
  RECORD(id, category, charaReactionId, flavorText, modelFileName, name, rarity, photoId);
};

struct MstHomePlacementData {
  static constexpr MstType kType = MstType::HOME_PLACEMENT_DATA;
  int positionId = 0;
  int enableFurnitureCategory = 0;
  std::string locatorName;
  std::string name;
  int sortNum = 0;
  RECORD(positionId, enableFurnitureCategory, locatorName, name, sortNum);
};

struct MstHomeFurnitureCountData {
  static constexpr MstType kType = MstType::HOME_FURNITURE_COUNT_DATA;
  int id = 0;
  int furnitureCount = 0;
  int kizunaPointIncrease = 0;
  RECORD(id, furnitureCount, kizunaPointIncrease);
};

// The two times are 64-bit, unlike the other numbers. Keep that width when copying them, as an int
// ends at 2,147,483,647.
struct MstHomeBgmPlaybackData {
  static constexpr MstType kType = MstType::HOME_BGM_PLAYBACK_DATA;
  int id = 0;
  std::string name;
  std::string imgPath;
  std::string fileName;
  int sortNum = 0;
  int anyTime = 0;
  int questId = 0;
  int level = 0;
  int friendsCount = 0;
  std::int64_t startDatetime = 0;
  std::int64_t endDatetime = 0;
  RECORD(id, name, imgPath, fileName, sortNum, anyTime, questId, level, friendsCount, startDatetime, endDatetime);
};

}  // namespace ORVFW::Mst
