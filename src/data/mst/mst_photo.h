// The master records of photos.
#pragma once

#include <cstdint>
#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

// The hp, atk and def values come in three sets of the same shape: the value at level 1, at a
// middle level and at the highest level, with the number of that middle level in between. Each set
// has its own middle level, so hpLvMiddleNum must not be used for atk or def.
struct MstPhotoData {
  static constexpr MstType kType = MstType::PHOTO_DATA;
  int id = 0;
  int rarity = 0;
  std::string name;
  std::string reading;
  std::string flavorTextBefore;
  std::string flavorTextAfter;
  int type = 0;
  std::string illustratorName;
  int levelTableId = 0;
  int hpParamLv1 = 0;
  int hpParamLvMiddle = 0;
  int hpLvMiddleNum = 0;
  int hpParamLvMax = 0;
  int atkParamLv1 = 0;
  int atkParamLvMiddle = 0;
  int atkLvMiddleNum = 0;
  int atkParamLvMax = 0;
  int defParamLv1 = 0;
  int defParamLvMiddle = 0;
  int defLvMiddleNum = 0;
  int defParamLvMax = 0;
  int imgFlg = 0;
  int kizunaPhotoFlg = 0;
  int noDestoryFlg = 0;
  int expPhotoFlg = 0;
  int limitOverFlg = 0;
  int abilityEffectChangeFlg = 0;
  std::int64_t qeDispDatetime = 0;
  // The row has no end time to go with this start.
  std::int64_t startTime = 0;
  int albumCategory = 0;
  std::string infoGettext;
  int limitMaxRewardId = 0;
  int levelMaxRewardId = 0;
  int noUseLimitOverPhotoFlg = 0;
  RECORD(id, rarity, name, reading, flavorTextBefore, flavorTextAfter, type, illustratorName, levelTableId, hpParamLv1,
         hpParamLvMiddle, hpLvMiddleNum, hpParamLvMax, atkParamLv1, atkParamLvMiddle, atkLvMiddleNum, atkParamLvMax,
         defParamLv1, defParamLvMiddle, defLvMiddleNum, defParamLvMax, imgFlg, kizunaPhotoFlg, noDestoryFlg,
         expPhotoFlg, limitOverFlg, abilityEffectChangeFlg, qeDispDatetime, startTime, albumCategory, infoGettext,
         limitMaxRewardId, levelMaxRewardId, noUseLimitOverPhotoFlg);
};

// A row stands for one level of one levelId, so neither number finds it alone. Group by levelId,
// then look for the level; photoExp is 64-bit and so should be any sum of it.
struct MstPhotoLevelData {
  static constexpr MstType kType = MstType::PHOTO_LEVEL_DATA;
  int levelId = 0;
  int level = 0;
  std::int64_t photoExp = 0;
  std::int64_t photoReleaseDatetime = 0;
  RECORD(levelId, level, photoExp, photoReleaseDatetime);
};

// rarity is the key, and the same field in MstPhotoGrowbonusData allows a join of the two tables.
struct MstPhotoRarityData {
  static constexpr MstType kType = MstType::PHOTO_RARITY_DATA;
  int rarity = 0;
  std::string rarityName;
  int levelLimit = 0;
  // The numbering starts at 00, so the third of these four limits is levelOverLimit02, and
  // levelLimit stands apart from them.
  int levelOverLimit00 = 0;
  int levelOverLimit01 = 0;
  int levelOverLimit02 = 0;
  int levelOverLimit03 = 0;
  int strengConsCoin = 0;
  int sellPrice = 0;
  int photoStrengBase = 0;
  int expPhotoStrengBase = 0;
  RECORD(rarity, rarityName, levelLimit, levelOverLimit00, levelOverLimit01, levelOverLimit02, levelOverLimit03,
         strengConsCoin, sellPrice, photoStrengBase, expPhotoStrengBase);
};

// The key field is category, as there is no id here.
struct MstPhotoCharacteristicData {
  static constexpr MstType kType = MstType::PHOTO_CHARACTERISTIC_DATA;
  int category = 0;
  std::string categoryName;
  std::string filterName;
  std::string labelText;
  std::int64_t startTime = 0;
  int priority = 0;
  RECORD(category, categoryName, filterName, labelText, startTime, priority);
};

struct MstPhotoGrowbonusData {
  static constexpr MstType kType = MstType::PHOTO_GROWBONUS_DATA;
  int rarity = 0;
  int bonus = 0;
  RECORD(rarity, bonus);
};

}  // namespace ORVFW::Mst
