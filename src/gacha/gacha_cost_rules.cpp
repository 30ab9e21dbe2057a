/*
 * Works out what a pull costs, which item may pay for it and which step follows, from records and
 * times that the caller passes in. The pass pair is built first; the substitute checks then read
 * it, while the discount checks build on one another, from a live discount to the day's free pull
 * to the amount taken off. Nothing is kept between calls. ChkSwitchEnableSubstitute alone changes
 * an argument: it can move the next pass into force, so checks made after it may answer
 * differently from those made before.
 */
#include "gacha/gacha_cost_rules.h"

#include <fmt/format.h>

#include "engine/base/collections.h"
#include "ui/text/amount_text.h"

namespace gacha {

namespace {

constexpr int kDailyResetYear = 2000;

// Condition 2 accepts pass types 1 and 2 but not 3; having no pass fails.
bool PassMatches(const PurchaseMonthlypackData* pass, int condition) {
  return pass != nullptr && pass->PackType >= 1 && pass->PackType <= condition;
}

}  // namespace

// Without a current pass the pair stays empty, whatever the next one holds.
MonthlyPassPair RefreshEnableMonthlyPackData(const HeldPass& current, const HeldPass& next, DateTime now) {
  MonthlyPassPair passes;
  if (!current.pass) return passes;
  const DateTime today = now.Date();
  // Whole dates are compared, so a pass that ends at 08:00 today still counts until midnight.
  if (today <= current.end.Date()) {
    passes.nowPackData = current.pass;
    passes.nowPackDataEndDateTime = current.end;
    if (next.pass) {
      passes.nextPackData = next.pass;
      passes.nextPackDataEndDateTime = next.end;
    }
  } else if (next.pass && today <= next.end.Date()) {
    passes.nowPackData = next.pass;
    passes.nowPackDataEndDateTime = next.end;
  }
  return passes;
}

bool IsMatchingSubItemUseCondition(const GachaStaticTypeData& typeData, const MonthlyPassPair& passes,
                                   bool useNowPackData) {
  const int condition = typeData.subItemUseCondition;
  // These conditions ask for no pass, so the answer is true even when the pair is empty.
  if (condition < 1 || condition > 4) return true;
  const Shared<const PurchaseMonthlypackData>& pass = useNowPackData ? passes.nowPackData : passes.nextPackData;
  return PassMatches(pass ? &*pass : nullptr, condition);
}

bool IsSubstituteEnable(const GachaStaticTypeData& typeData, const MonthlyPassPair& passes, int ownedSubstitute) {
  // An item id of 0 means that the type has no substitute.
  return IsMatchingSubItemUseCondition(typeData, passes, true) && typeData.substituteItemId != 0 &&
         ownedSubstitute >= typeData.substituteItemNumber;
}

bool IsDiscountEnable(const GachaStaticTypeData& typeData, const DynamicGachaTypeData* dynamicTypeData, DateTime now) {
  const DiscountData* discount = typeData.discountData ? &*typeData.discountData : nullptr;
  // The start belongs to the period and the end does not: at the exact end time the discount is
  // already off.
  if (discount == nullptr || discount->startDatetime > now || discount->endDatetime <= now) return false;
  const int used = dynamicTypeData != nullptr ? dynamicTypeData->discountPlayNum : 0;
  // A count of 0 sets no limit. With a count of 3, the discount holds for 0, 1 or 2 uses and stops
  // at the third.
  return discount->availableCount == 0 || used < discount->availableCount;
}

bool IsOnceADayFree(const GachaStaticTypeData& typeData, const DynamicGachaTypeData* dynamicTypeData, DateTime now) {
  // IsDiscountEnable must come first: it proves that discountData is set before the next line
  // reads it.
  return IsDiscountEnable(typeData, dynamicTypeData, now) &&
         typeData.discountData->discountType == GachaDiscountType::OnceADay &&
         (dynamicTypeData == nullptr || dynamicTypeData->lastPlayDateTime < now.Date());
}

int DiscountOff(const GachaStaticTypeData& typeData, const DynamicGachaTypeData* dynamicTypeData, DateTime now) {
  if (!IsDiscountEnable(typeData, dynamicTypeData, now)) return 0;
  switch (typeData.discountData->discountType) {
    case GachaDiscountType::NoneReset:
      return typeData.discountData->discountNum;
    case GachaDiscountType::OnceADay:
      // After the day's first pull the discount is still live, but it takes nothing off until the
      // next day.
      return IsOnceADayFree(typeData, dynamicTypeData, now) ? typeData.discountData->discountNum : 0;
    default:
      return 0;
  }
}

bool ChkStepResetTimeIsOver(DateTime stepResetTime, DateTime lastUpdate, DateTime now) {
  // Finds the first reset at or after the copy. With a reset at 04:00, a list copied at 03:00 is
  // stale after 04:00 the same day, and one copied at 05:00 after 04:00 the next day.
  DateTime reset = lastUpdate.Date() + stepResetTime.TimeOfDay();
  if (reset < lastUpdate) reset = reset.AddDays(1);
  return reset < now;
}

// Only the year marks a daily chain; the time of day in the same field says when the reset falls.
bool HasDailyStepReset(const GachaStaticData& gacha) { return gacha.StepResetTime.Year() == kDailyResetYear; }

bool ChkSwitchEnableSubstitute(const GachaStaticTypeData& typeData, bool nowPackEnableSubstitute,
                               MonthlyPassPair& passes, int ownedSubstitute, DateTime now) {
  const DateTime today = now.Date();
  // No switch is due while the pass in force runs, and its last day counts in full.
  if (!passes.nowPackData || passes.nowPackDataEndDateTime.Date() >= today) return false;
  // No pass can follow, so the screen must refresh; the pair is left as it was.
  if (!passes.nextPackData || passes.nextPackDataEndDateTime.Date() < today) return true;
  const bool usableNext =
      IsMatchingSubItemUseCondition(typeData, passes, false) && ownedSubstitute >= typeData.substituteItemNumber;
  // The player would see a different button state under the next pass, so `passes` stays unchanged
  // and the caller refreshes.
  if (usableNext != nowPackEnableSubstitute) return true;
  // Both passes give the same answer, so the change is made silently. Emptying the next place
  // keeps the same pass from being moved up twice.
  passes.nowPackData = passes.nextPackData;
  passes.nowPackDataEndDateTime = passes.nextPackDataEndDateTime;
  passes.nextPackData = nullptr;
  passes.nextPackDataEndDateTime = MonthlyPassPair::NoEnd();
  return false;
}

StepUpNext NextStepOf(const GachaStaticData& gacha, int totalSubPlayNum,
                      const std::function<Shared<GachaStaticData>(int)>& findStatic) {
  // The walk back is bounded, so that a chain whose data loops cannot hang the screen.
  constexpr int kLongestChain = 100;
  int before = 0;
  const GachaStaticData* first = &gacha;
  Shared<GachaStaticData> held;
  while (first->stepPreviousGachaId != 0 && before < kLongestChain) {
    held = findStatic(first->stepPreviousGachaId);
    if (!held || held->gachaId == 0) break;
    first = &*held;
    ++before;
  }
  // `before` counts the steps ahead of this one: on the third step it is 2, so the next is step 4.
  if (gacha.stepNextGachaId != 0) return {gacha.stepNextGachaId, 2 + before};
  // At the last step the chain starts over if plays remain, with the pull about to be made counted
  // in. With 3 plays allowed, 1 made gives 3 > 2 and loops; 2 made gives 3 > 3 and ends with id 0.
  const bool loops = first->availableCount < 1 || first->availableCount > totalSubPlayNum + 1;
  return {loops ? first->gachaId : 0, 1};
}

std::string ConfirmText(const std::string& itemName, int cost, int lotTime) {
  // A cost of 0 drops the item and its amount, leaving only the number of pulls.
  const std::string head = cost != 0 ? fmt::format("將消耗{}\n{}個進行", itemName, AmountText(cost)) : "將進行";
  return head + fmt::format("{}次招待\n確定進行嗎？", lotTime);
}

std::string SaleText(int discount, int cost) {
  if (discount == cost) return "免費！";
  // Whole division rounds down: 100 off 300 shows 33%. The test for 0 guards the division.
  const int percent = cost != 0 ? discount * 100 / cost : 0;
  return fmt::format("{}% OFF！", percent);
}

bool OneMoreEnabled(const OneMoreCase& pull) {
  bool enabled = false;
  if (pull.owned >= pull.cost || pull.blocked) {
    enabled = !pull.blocked;
  } else {
    const bool stone =
        pull.itemId == ITEM_ID_STONE_FREE || pull.itemId == ITEM_ID_STONE_CHARGE || pull.itemId == ITEM_ID_STONE_UNION;
    enabled = (stone || pull.onceADayFree) && pull.playsLeft;
  }
  // Comes last because a short box overrules everything above: 7 left for a pull of 10 disables
  // the button even when the cost is covered.
  if (pull.isBox && pull.boxRemainNum < pull.lotTime) enabled = false;
  return enabled;
}

int CostTypeIndex(const GachaPackData& pack, bool isLeftBtn) {
  // Index 0 is returned for an empty list too, so callers check that the list has entries before
  // they use it.
  return Count(pack.staticData->typeDataList) == 2 && !isLeftBtn ? 1 : 0;
}

// The pointer leads into the pack's own list, so it is good only while the pack is kept and that
// list is unchanged. An index out of range gives null, which callers read as no record.
const DynamicGachaTypeData* DynamicTypeAt(const GachaPackData& pack, int index) {
  const auto& types = pack.dynamicData.gachaTypeData;
  return index >= 0 && index < Count(types) ? &types[static_cast<std::size_t>(index)] : nullptr;
}

const DynamicGachaTypeData* DynamicTypeOf(const GachaPackData& pack, int gachaType) {
  return pack.dynamicData.FindType(gachaType);
}

}  // namespace gacha
