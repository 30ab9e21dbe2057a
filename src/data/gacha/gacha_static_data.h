// GachaStaticData: the unchanging side of one gacha, with its pull types, discounts and prizes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/mst/mst_gacha.h"
#include "engine/base/date_time.h"
#include "engine/base/shared.h"

// Also known as DataManagerGacha::Category and DataManagerGacha::DiscountType.
NAMED_ENUM(GachaCategory, INVALID, KiraKira, Active, SPECIAL, MonthlyPack, StepUp, Box, Roulette);
// NoneReset cuts the price of a number of pulls; OnceADay makes one pull a day free.
NAMED_ENUM(GachaDiscountType, Undefined, NoneReset, OnceADay);

struct DiscountData {
  int discountId = 0;
  std::string discountName;
  GachaDiscountType discountType = GachaDiscountType::Undefined;
  int discountNum = 0;
  DateTime startDatetime;
  DateTime endDatetime;
  int availableCount = 0;  // 0 for no limit.
};

// One way to pull, such as the single or the ten-draw pull.
struct GachaStaticTypeData {
  int gachaType = 0;
  Shared<const DiscountData> discountData;
  int lotTime = 0;  // Items drawn by one pull.
  std::string balloonText;
  int useItemId = 0;
  int useItemNumber = 0;
  int substituteItemId = 0;
  int substituteItemNumber = 0;
  int subItemUseCondition = 0;  // 1 to 4 tie the substitute to the monthly pass.
  std::string bonusItemDispMessage;
  int bonusItemOneId = 0;
  int bonusItemSetId = 0;
  int bonusItemNumber = 0;
  int bonusItemLimit = 0;  // The bonus comes while the pull count is below this; 0 for no limit.
  // Not 0: one draw guarantees a character, rarity 3 or better, or rarity 4 or better.
  int lastTimeBenefitFriends = 0;
  int lastTimeBenefitRarity = 0;
  int lastTimeBenefitRarity4 = 0;
};

// One prize, and the bonus items that come with it.
struct GachaItemdata {
  bool EnableBonusItem01() const { return bonusItemId01 != 0 && bonusItemNum01 > 0; }
  bool EnableBonusItem02() const { return bonusItemId02 != 0 && bonusItemNum02 > 0; }
  bool EnableBonusItem03() const { return bonusItemId03 != 0 && bonusItemNum03 > 0; }

  int itemId = 0;
  int itemNum = 0;
  int stackNum = 0;  // Its copies in a full box.
  int sortNum = 0;
  bool pickUpFlg = false;
  int dispClientTypeLimit = 0;
  int dispClientTypeNew = 0;
  int bonusItemId01 = 0;
  int bonusItemNum01 = 0;
  int bonusItemId02 = 0;
  int bonusItemNum02 = 0;
  int bonusItemId03 = 0;
  int bonusItemNum03 = 0;
};

struct GachaStaticData {
  GachaStaticData() = default;
  // The types, the prizes and the next step come from other rows.
  explicit GachaStaticData(const MstGachaData& mst);

  // For a gacha that opens on some weekdays only, the end of the run of open days that `nowTime` lies in.
  DateTime EndTimeOfDayOfWeek(DateTime nowTime) const;
  // The pulls allowed of each type; 0 for no limit. A box counts its refills by `availableCount` and is bounded by
  // its stock instead, so its pulls have no limit of their own.
  int PullLimit() const { return gachaCategory == GachaCategory::Box ? 0 : availableCount; }

  int gachaId = 0;
  GachaCategory gachaCategory = GachaCategory::INVALID;
  std::string gachaName;
  int gachaGroupId = 0;  // The gachas of a group share one ceiling count.
  std::string labelTextureName;
  std::string banner;
  int sortIndex = 0;
  int highLimit = 0;  // The ceiling; 0 for none.
  bool highLimitCountFlag = false;
  std::string detailDispText;
  // Pulls allowed of each type, or for a box the refills allowed; 0 for no limit.
  int availableCount = 0;
  bool recommendFlg = false;
  int stepPreviousGachaId = 0;
  int stepNextGachaId = 0;
  // A time of day on 2000-01-01, or 1900-01-01 for a chain that is never reset.
  DateTime StepResetTime;
  std::string stepupBtnText;
  bool RateHideFlg = false;
  std::vector<GachaStaticTypeData> typeDataList;
  std::vector<GachaItemdata> gachaItemData;
  // The item ids of the showcase, and of the prizes that carry a bonus.
  std::vector<int> InfoDispIdList;
  std::vector<int> enableBonusItemIdList;
  DateTime startDatetime;
  DateTime endDatetime;
  // Open on some weekdays, but not on all.
  bool dayOfWeekFlg = false;
  std::array<bool, 7> dayOfWeek{};  // From Sunday.
  bool IsResultTreeHouseFurnitureInfo = false;
  int ReplaceGroupId = 0;
};
