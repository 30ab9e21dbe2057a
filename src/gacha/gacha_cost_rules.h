// GachaCostRules: what a pull costs and whether it may be made, as plain functions over the gacha's records.
#pragma once

#include <functional>
#include <string>

#include "data/gacha/gacha_pack_data.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"

namespace gacha {

// The paid currency: free stones, bought stones, and both together.
inline constexpr int ITEM_ID_STONE_FREE = 30001;
inline constexpr int ITEM_ID_STONE_CHARGE = 30002;
inline constexpr int ITEM_ID_STONE_UNION = 30100;

// The monthly passes that decide whether a substitute item may pay: the one in force and the one after it.
struct MonthlyPassPair {
  // 1970-01-01 08:00:00, the end that stands for none.
  static DateTime NoEnd() { return DateTime::Of(1970, 1, 1, 8); }

  Shared<const PurchaseMonthlypackData> nowPackData;
  DateTime nowPackDataEndDateTime = NoEnd();
  Shared<const PurchaseMonthlypackData> nextPackData;
  DateTime nextPackDataEndDateTime = NoEnd();
};

// A pass that the player holds, with its end; no pass is empty.
struct HeldPass {
  Shared<const PurchaseMonthlypackData> pass;
  DateTime end;
};
// The pair as it stands today, from the player's current and next pass.
MonthlyPassPair RefreshEnableMonthlyPackData(const HeldPass& current, const HeldPass& next, DateTime now);

// Conditions 1 to 4 want a pass of a type from 1 up to the condition; any other condition holds always.
bool IsMatchingSubItemUseCondition(const GachaStaticTypeData& typeData, const MonthlyPassPair& passes,
                                   bool useNowPackData);
// The substitute may pay under the pass in force, and the player holds enough of it.
bool IsSubstituteEnable(const GachaStaticTypeData& typeData, const MonthlyPassPair& passes, int ownedSubstitute);
// A live discount that has uses left. `dynamicTypeData` may be null, as for a type that the server has not listed.
bool IsDiscountEnable(const GachaStaticTypeData& typeData, const DynamicGachaTypeData* dynamicTypeData, DateTime now);
// The discount that a confirmation takes off: a daily one only before the day's first pull.
int DiscountOff(const GachaStaticTypeData& typeData, const DynamicGachaTypeData* dynamicTypeData, DateTime now);
// The day's free pull is still to be had.
bool IsOnceADayFree(const GachaStaticTypeData& typeData, const DynamicGachaTypeData* dynamicTypeData, DateTime now);

// A chain with a daily reset has been reset since the list was copied at `lastUpdate`.
bool ChkStepResetTimeIsOver(DateTime stepResetTime, DateTime lastUpdate, DateTime now);
// The chain resets daily: its reset time lies on 2000-01-01.
bool HasDailyStepReset(const GachaStaticData& gacha);

// True when the pass in force has ended and the substitute's use has changed with it, so the screen must refresh.
// Otherwise, once the pass in force has ended, the next one takes its place in `passes`.
bool ChkSwitchEnableSubstitute(const GachaStaticTypeData& typeData, bool nowPackEnableSubstitute,
                               MonthlyPassPair& passes, int ownedSubstitute, DateTime now);

// The next step of a step-up chain, as the result's one-more button offers it.
struct StepUpNext {
  int stepNextGachaId = 0;
  int stepNextNum = 0;
  auto operator<=>(const StepUpNext&) const = default;
};
// `findStatic` gives a step's record by id; `totalSubPlayNum` is the pressed type's count.
StepUpNext NextStepOf(const GachaStaticData& gacha, int totalSubPlayNum,
                      const std::function<Shared<GachaStaticData>(int)>& findStatic);

// The confirmation's question.
std::string ConfirmText(const std::string& itemName, int cost, int lotTime);
// The sale pop-up's text: free, or the share off in whole percent.
std::string SaleText(int discount, int cost);

// What the result's one-more button knows of the pull that it would repeat.
struct OneMoreCase {
  // The substitute of a one-type gacha no longer pays.
  bool blocked = false;
  int itemId = 0;
  int owned = 0;
  int cost = 0;
  // The day's free pull is still to be had.
  bool onceADayFree = false;
  // The gacha's plays are not used up.
  bool playsLeft = true;
  bool isBox = false;
  int boxRemainNum = 0;
  int lotTime = 0;
};
// Short of the cost, the button still leads on for stones (to the purchase) and for a free pull.
bool OneMoreEnabled(const OneMoreCase& pull);

// The cost type that a press uses: the right button of a two-type gacha takes the second, any other press the first.
int CostTypeIndex(const GachaPackData& pack, bool isLeftBtn);
// The player's record of that type, by its position, as the confirmation and the one-more button pair them.
const DynamicGachaTypeData* DynamicTypeAt(const GachaPackData& pack, int index);
// The player's record of that type, by its type, as the pull buttons pair them.
const DynamicGachaTypeData* DynamicTypeOf(const GachaPackData& pack, int gachaType);

}  // namespace gacha
