// The master records of accessories.
#pragma once

#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

// One accessory with its texts, its parameters at three stages of growth and its display effects.
struct MstAccessoryData {
  static constexpr MstType kType = MstType::ACCESSORY_DATA;
  int id = 0;
  int rarity = 0;
  std::string name;
  std::string reading;
  std::string flavorText;
  // From here to tryParamLvMax, seven parameters take three fields each, with the endings Lv1,
  // LvMiddle and LvMax.
  int hpParamLv1 = 0;
  int hpParamLvMiddle = 0;
  int hpParamLvMax = 0;
  int atkParamLv1 = 0;
  int atkParamLvMiddle = 0;
  int atkParamLvMax = 0;
  int defParamLv1 = 0;
  int defParamLvMiddle = 0;
  int defParamLvMax = 0;
  int avoidParamLv1 = 0;
  int avoidParamLvMiddle = 0;
  int avoidParamLvMax = 0;
  int beatParamLv1 = 0;
  int beatParamLvMiddle = 0;
  int beatParamLvMax = 0;
  int actionParamLv1 = 0;
  int actionParamLvMiddle = 0;
  int actionParamLvMax = 0;
  int tryParamLv1 = 0;
  int tryParamLvMiddle = 0;
  int tryParamLvMax = 0;
  int lvMiddleNum = 0;
  int lvMaxNum = 0;
  int levelupNum = 0;
  int dispType = 0;
  // Effects and positions belong together by number: dispEffect01 goes with dispPos01, and so on
  // up to 04.
  std::string dispEffect01;
  int dispPos01 = 0;
  std::string dispEffect02;
  int dispPos02 = 0;
  std::string dispEffect03;
  int dispPos03 = 0;
  std::string dispEffect04;
  int dispPos04 = 0;
  // Names each field in the order of declaration. A field added above has to be entered here as
  // well to be part of the record.
  RECORD(id, rarity, name, reading, flavorText, hpParamLv1, hpParamLvMiddle, hpParamLvMax, atkParamLv1,
         atkParamLvMiddle, atkParamLvMax, defParamLv1, defParamLvMiddle, defParamLvMax, avoidParamLv1,
         avoidParamLvMiddle, avoidParamLvMax, beatParamLv1, beatParamLvMiddle, beatParamLvMax, actionParamLv1,
         actionParamLvMiddle, actionParamLvMax, tryParamLv1, tryParamLvMiddle, tryParamLvMax, lvMiddleNum, lvMaxNum,
         levelupNum, dispType, dispEffect01, dispPos01, dispEffect02, dispPos02, dispEffect03, dispPos03, dispEffect04,
         dispPos04);
};

// Holds what is set for a whole rarity rather than for a single accessory. It has no id besides
// the rarity itself, the number that MstAccessoryData also carries.
struct MstAccessoryRarityData {
  static constexpr MstType kType = MstType::ACCESSORY_RARITY_DATA;
  int rarity = 0;
  std::string rarityName;
  int levelLimit = 0;
  int sellPrice = 0;
  RECORD(rarity, rarityName, levelLimit, sellPrice);
};

}  // namespace ORVFW::Mst
