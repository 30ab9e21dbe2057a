// The master records of items.
#pragma once

#include <cstdint>
#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

// An index built on id with IndexRows holds copies of the rows. If an id came twice, the earlier
// row would stay, because try_emplace leaves an existing entry alone.
struct MstItemCommon {
  static constexpr MstType kType = MstType::ITEM_COMMON;
  int id = 0;
  int rarity = 0;
  std::string name;
  std::string flavorText;
  int stackMax = 0;
  std::string iconName;
  int salePrice = 0;
  std::string unitName;
  int tabCategory = 0;
  int noSaleFlg = 0;
  RECORD(id, rarity, name, flavorText, stackMax, iconName, salePrice, unitName, tabCategory, noSaleFlg);
};

// The eleven slots, 00 to 10, are separate fields and not arrays. Slot 03 is made up of itemId03,
// itemNum03 and itemDispType03, and a slot that is not filled has 0 in all three. Code that goes
// through the slots has to name each field, and a further slot means three more fields and three
// more entries in RECORD.
struct MstItemPreset {
  static constexpr MstType kType = MstType::ITEM_PRESET;
  int id = 0;
  int rarity = 0;
  std::string name;
  int itemId00 = 0;
  int itemId01 = 0;
  int itemId02 = 0;
  int itemId03 = 0;
  int itemId04 = 0;
  int itemId05 = 0;
  int itemId06 = 0;
  int itemId07 = 0;
  int itemId08 = 0;
  int itemId09 = 0;
  int itemId10 = 0;
  int itemNum00 = 0;
  int itemNum01 = 0;
  int itemNum02 = 0;
  int itemNum03 = 0;
  int itemNum04 = 0;
  int itemNum05 = 0;
  int itemNum06 = 0;
  int itemNum07 = 0;
  int itemNum08 = 0;
  int itemNum09 = 0;
  int itemNum10 = 0;
  int itemDispType00 = 0;
  int itemDispType01 = 0;
  int itemDispType02 = 0;
  int itemDispType03 = 0;
  int itemDispType04 = 0;
  int itemDispType05 = 0;
  int itemDispType06 = 0;
  int itemDispType07 = 0;
  int itemDispType08 = 0;
  int itemDispType09 = 0;
  int itemDispType10 = 0;
  std::string flavorText;
  std::string iconName;
  // The order is by kind and not by slot: the ids are entries 4 to 14, the numbers 15 to 25 and
  // the display types 26 to 36.
  RECORD(id, rarity, name, itemId00, itemId01, itemId02, itemId03, itemId04, itemId05, itemId06, itemId07, itemId08,
         itemId09, itemId10, itemNum00, itemNum01, itemNum02, itemNum03, itemNum04, itemNum05, itemNum06, itemNum07,
         itemNum08, itemNum09, itemNum10, itemDispType00, itemDispType01, itemDispType02, itemDispType03,
         itemDispType04, itemDispType05, itemDispType06, itemDispType07, itemDispType08, itemDispType09, itemDispType10,
         flavorText, iconName);
};

struct MstItemLottery {
  static constexpr MstType kType = MstType::ITEM_LOTTERY;
  int id = 0;
  int rarity = 0;
  std::string name;
  std::string flavorText;
  std::string iconName;
  RECORD(id, rarity, name, flavorText, iconName);
};

// Group the rows by lotteryItemId with RowGroups to get a whole lineup. Rows (7, 1) and (7, 2)
// then form a group of two, where IndexRows would keep just (7, 1).
struct MstItemLotteryLineup {
  static constexpr MstType kType = MstType::ITEM_LOTTERY_LINEUP;
  int lotteryItemId = 0;
  int serialId = 0;
  int itemId = 0;
  int itemNum = 0;
  int ratio = 0;
  RECORD(lotteryItemId, serialId, itemId, itemNum, ratio);
};

// The first eight fields are those of MstItemCommon, in the same order, but the two structs share
// no base. A change to one of them does not reach the other.
struct MstItemRecovery {
  static constexpr MstType kType = MstType::ITEM_RECOVERY;
  int id = 0;
  int rarity = 0;
  std::string name;
  std::string flavorText;
  int stackMax = 0;
  std::string iconName;
  int salePrice = 0;
  std::string unitName;
  int category = 0;
  int recoveryVal = 0;
  RECORD(id, rarity, name, flavorText, stackMax, iconName, salePrice, unitName, category, recoveryVal);
};

// Look an item up with find in an index of these rows. The map's operator[] would add a row with
// endTime 0 for an item that has none.
struct MstItemEndtimeData {
  static constexpr MstType kType = MstType::ITEM_ENDTIME_DATA;
  int itemId = 0;
  std::int64_t endTime = 0;
  RECORD(itemId, endTime);
};

struct MstItemInitpresentData {
  static constexpr MstType kType = MstType::ITEM_INITPRESENT_DATA;
  int id = 0;
  int itemId = 0;
  int num = 0;
  RECORD(id, itemId, num);
};

// A row says no more than its id; there is no number to go with it, as there is in
// MstItemInitpresentData.
struct MstItemInitfunitureData {
  static constexpr MstType kType = MstType::ITEM_INITFUNITURE_DATA;
  int id = 0;
  RECORD(id);
};

struct MstItemBonusData {
  static constexpr MstType kType = MstType::ITEM_BONUS_DATA;
  int id = 0;
  int increaseItemId = 0;
  int bonusPhotoId = 0;
  int bonusRatio = 0;
  std::int64_t startDatetime = 0;
  std::int64_t endDatetime = 0;
  RECORD(id, increaseItemId, bonusPhotoId, bonusRatio, startDatetime, endDatetime);
};

}  // namespace ORVFW::Mst
