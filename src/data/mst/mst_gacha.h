// The master records of the gacha.
#pragma once

#include <cstdint>
#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

// One gacha with its texts, limits and days. What it can give and what a draw costs are in the
// item, kind and type records, tied to it by gachaId.
struct MstGachaData {
  static constexpr MstType kType = MstType::GACHA_DATA;
  int gachaId = 0;
  int gachaCategory = 0;
  std::string gachaName;
  int gachaGroupId = 0;
  std::string labelTextureName;
  int sortIndex = 0;
  std::string banner;
  // The limit and the flag about counting it go together, so reading the number without the flag
  // may mislead.
  int highLimit = 0;
  int highLimitCountFlg = 0;
  int availableCount = 0;
  std::string detailDispText;
  std::int64_t startDatetime = 0;
  std::int64_t endDatetime = 0;
  int recommendFlg = 0;
  // Another gacha's number, so the steps of one series are found by searching for rows with the
  // same parent.
  int stepParentGachaId = 0;
  // Text and not a 64 bit time like the period above, so it must be parsed before it is compared.
  std::string resetStepTime;
  std::string stepupBtnText;
  int rateHiddenFlg = 0;
  int resultInfoType = 0;
  int replaceGroupId = 0;
  // The days run from Monday to Sunday. std::tm counts tm_wday from Sunday as 0, so 0 belongs to
  // sundayFlg, the last field, and 1 to mondayFlg, the first.
  int mondayFlg = 0;
  int tuesdayFlg = 0;
  int wednesdayFlg = 0;
  int thursdayFlg = 0;
  int fridayFlg = 0;
  int saturdayFlg = 0;
  int sundayFlg = 0;
  RECORD(gachaId, gachaCategory, gachaName, gachaGroupId, labelTextureName, sortIndex, banner, highLimit,
         highLimitCountFlg, availableCount, detailDispText, startDatetime, endDatetime, recommendFlg, stepParentGachaId,
         resetStepTime, stepupBtnText, rateHiddenFlg, resultInfoType, replaceGroupId, mondayFlg, tuesdayFlg,
         wednesdayFlg, thursdayFlg, fridayFlg, saturdayFlg, sundayFlg);
};

// Does not name a gacha. MstGachaTypeData points here through discountId, so one discount can
// serve several gachas, and its period is independent of theirs.
struct MstGachaDiscData {
  static constexpr MstType kType = MstType::GACHA_DISC_DATA;
  int discountId = 0;
  std::string discountName;
  int discountType = 0;
  // How to apply this number depends on discountType, so neither is of use without the other.
  int discountNum = 0;
  std::int64_t startDatetime = 0;
  std::int64_t endDatetime = 0;
  int availableCount = 0;
  RECORD(discountId, discountName, discountType, discountNum, startDatetime, endDatetime, availableCount);
};

// One possible result of a gacha. itemNum is how many it gives, and ratio weighs it against the
// other rows of the same gachaId.
struct MstGachaItemData {
  static constexpr MstType kType = MstType::GACHA_ITEM_DATA;
  int gachaId = 0;
  int itemId = 0;
  int itemNum = 0;
  int stackNum = 0;
  int sortNum = 0;
  int ratio = 0;
  int pickupFlg = 0;
  int dispClientTypeLimit = 0;
  int dispClientTypeNew = 0;
  int dispClientType = 0;
  // Three slots of extra items, numbered from 01 and not from 00 as in the character records. An
  // empty slot has id 0 and number 0.
  int bonusItemId01 = 0;
  int bonusItemNum01 = 0;
  int bonusItemId02 = 0;
  int bonusItemNum02 = 0;
  int bonusItemId03 = 0;
  int bonusItemNum03 = 0;
  RECORD(gachaId, itemId, itemNum, stackNum, sortNum, ratio, pickupFlg, dispClientTypeLimit, dispClientTypeNew,
         dispClientType, bonusItemId01, bonusItemNum01, bonusItemId02, bonusItemNum02, bonusItemId03, bonusItemNum03);
};

// One way to draw from a gacha. A gacha can offer several, so gachaId has to be combined with
// gachaType to find one row.
struct MstGachaTypeData {
  static constexpr MstType kType = MstType::GACHA_TYPE_DATA;
  int gachaId = 0;
  int gachaType = 0;
  int discountId = 0;
  int lotTime = 0;
  std::string balloonText;
  // The main cost, followed by a second item with a condition for its use. A check of what the
  // player can pay has to consider both.
  int useItemId = 0;
  int useItemNum = 0;
  int subItemUseCondition = 0;
  int subItemId = 0;
  int subItemNum = 0;
  // A single bonus item sits in the row itself, while bonusItemPresetId below refers to a set kept
  // elsewhere.
  int bonusItemId = 0;
  int bonusItemNum = 0;
  std::string bonusItemDispMessage;
  int bonusItemLimit = 0;
  int lastTimeBenefitFriends = 0;
  int lastTimeBenefitRarity = 0;
  int lastTimeBenefitRarity4 = 0;
  int bonusItemPresetId = 0;
  RECORD(gachaId, gachaType, discountId, lotTime, balloonText, useItemId, useItemNum, subItemUseCondition, subItemId,
         subItemNum, bonusItemId, bonusItemNum, bonusItemDispMessage, bonusItemLimit, lastTimeBenefitFriends,
         lastTimeBenefitRarity, lastTimeBenefitRarity4, bonusItemPresetId);
};

// Gives a ratio to a whole kind, where MstGachaItemData gives one to a single item. Both fields
// are called ratio, so take care which row is at hand.
struct MstGachaKindData {
  static constexpr MstType kType = MstType::GACHA_KIND_DATA;
  int gachaId = 0;
  int kindId = 0;
  int ratio = 0;
  RECORD(gachaId, kindId, ratio);
};

}  // namespace ORVFW::Mst
