// The master records of the picnic.
#pragma once

#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

// Both limits are plain int fields with a default of 0, so a row made in code has no time and no
// energy until they are set.
struct MstPicnicData {
  static constexpr MstType kType = MstType::PICNIC_DATA;
  int id = 0;
  int activeTimeMax = 0;
  int energyMax = 0;
  RECORD(id, activeTimeMax, energyMax);
};

struct MstPicnicFoodData {
  static constexpr MstType kType = MstType::PICNIC_FOOD_DATA;
  int goodsId = 0;
  int addEnergyNum = 0;
  RECORD(goodsId, addEnergyNum);
};

// getItemTime is also a field of MstPicnicPlayTypeData, but the two are separate values in
// separate tables, and that record has no picnicGettimeId to join on.
struct MstPicnicGettimeData {
  static constexpr MstType kType = MstType::PICNIC_GETTIME_DATA;
  int picnicGettimeId = 0;
  int getItemTime = 0;
  int getItemRankmaxTime = 0;
  RECORD(picnicGettimeId, getItemTime, getItemRankmaxTime);
};

// Holds five pairs of an item id and a number: a plain one and one for each of the four packs.
// RECORD lists them pair by pair, so a further pack adds two neighbouring entries.
struct MstPicnicPlayTypeData {
  static constexpr MstType kType = MstType::PICNIC_PLAY_TYPE_DATA;
  int playTypeId = 0;
  int getItemTime = 0;
  int getItemId = 0;
  int getItemNum = 0;
  int getItemIdGorgeouspack = 0;
  int getItemNumGorgeouspack = 0;
  int getItemIdStandardpack = 0;
  int getItemNumStandardpack = 0;
  int getItemIdLittlepack = 0;
  int getItemNumLittlepack = 0;
  int getItemIdFirstpack = 0;
  int getItemNumFirstpack = 0;
  RECORD(playTypeId, getItemTime, getItemId, getItemNum, getItemIdGorgeouspack, getItemNumGorgeouspack,
         getItemIdStandardpack, getItemNumStandardpack, getItemIdLittlepack, getItemNumLittlepack, getItemIdFirstpack,
         getItemNumFirstpack);
};

struct MstPicnicPlayItemData {
  static constexpr MstType kType = MstType::PICNIC_PLAY_ITEM_DATA;
  int id = 0;
  int rarity = 0;
  std::string name;
  std::string flavorText;
  int stackMax = 0;
  int category = 0;
  std::string iconName;
  int charaReactionId = 0;
  int attributeId = 0;
  int replaceItemNum = 0;
  std::string stagePackName;
  // Counted from 01 to 04, not from 00 as in many other records. A name that is not set is an
  // empty string.
  std::string fireworksEffectName01;
  std::string fireworksEffectName02;
  std::string fireworksEffectName03;
  std::string fireworksEffectName04;
  RECORD(id, rarity, name, flavorText, stackMax, category, iconName, charaReactionId, attributeId, replaceItemNum,
         stagePackName, fireworksEffectName01, fireworksEffectName02, fireworksEffectName03, fireworksEffectName04);
};

}  // namespace ORVFW::Mst
