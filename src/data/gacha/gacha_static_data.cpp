/*
 * Fills a gacha's fixed record from its master row and works out when the current run of open
 * weekdays ends.
 */
#include "data/gacha/gacha_static_data.h"

#include <algorithm>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "engine/base/numbers.h"

namespace {

// From "hours:minutes:seconds".
DateTime ReadResetTime(const std::string& text) {
  const DateTime never = DateTime::Of(1900, 1, 1);
  const auto parts = SplitViews(text, ":");
  if (parts.size() != 3) return never;
  // An unreadable part becomes -1, which is no valid time, so the whole text falls back to
  // `never`. "05:00:00" gives 2000-01-01 05:00:00.
  const auto number = [&](int index) { return ParseInt(parts[index]).value_or(-1); };
  return DateTime::TryOf(2000, 1, 1, number(0), number(1), number(2)).value_or(never);
}

}  // namespace

GachaStaticData::GachaStaticData(const MstGachaData& mst)
    : gachaId(mst.gachaId),
      gachaCategory(static_cast<GachaCategory>(mst.gachaCategory)),
      gachaName(mst.gachaName),
      gachaGroupId(mst.gachaGroupId),
      labelTextureName(mst.labelTextureName),
      banner(mst.banner),
      sortIndex(mst.sortIndex),
      highLimit(mst.highLimit),
      highLimitCountFlag(mst.highLimitCountFlg == 1),
      detailDispText(mst.detailDispText),
      availableCount(mst.availableCount),
      recommendFlg(mst.recommendFlg == 1),
      stepPreviousGachaId(mst.stepParentGachaId),
      StepResetTime(ReadResetTime(mst.resetStepTime)),
      stepupBtnText(mst.stepupBtnText),
      RateHideFlg(mst.rateHiddenFlg == 1),
      startDatetime(PrjUtil::ConvertTimeToDateTime(mst.startDatetime)),
      endDatetime(PrjUtil::ConvertTimeToDateTime(mst.endDatetime)),
      dayOfWeek{mst.sundayFlg == 1,   mst.mondayFlg == 1, mst.tuesdayFlg == 1, mst.wednesdayFlg == 1,
                mst.thursdayFlg == 1, mst.fridayFlg == 1, mst.saturdayFlg == 1},
      IsResultTreeHouseFurnitureInfo(mst.resultInfoType == 1),
      ReplaceGroupId(mst.replaceGroupId) {
  const auto openDays = std::ranges::count(dayOfWeek, true);
  // Neither no flag nor all seven restricts anything, so both leave the gacha without a weekday
  // rule.
  dayOfWeekFlg = openDays > 0 && openDays < std::ssize(dayOfWeek);
}

DateTime GachaStaticData::EndTimeOfDayOfWeek(DateTime nowTime) const {
  const auto isOpen = [this](DateTime time) { return dayOfWeek.at(ToInt(time.Weekday())); };
  // Without a weekday rule, or on a closed day, there is no run to measure and the overall end
  // applies.
  if (!dayOfWeekFlg || !isOpen(nowTime)) return endDatetime;
  DateTime last = nowTime;
  // Looks at most six days ahead and stops at the first closed day. Open from Friday to Sunday and
  // asked on Friday at 10:00, `last` ends up as Sunday 10:00.
  for (int day = 1; day < std::ssize(dayOfWeek) && isOpen(nowTime.AddDays(day)); ++day) last = nowTime.AddDays(day);
  // The gacha's own end wins if it falls on an open day inside the run, such as Saturday noon in
  // that example; otherwise the run lasts to the terminal time of its last day.
  return endDatetime <= last && isOpen(endDatetime) ? endDatetime : TimeManager::GetTerminalTimeByDay(last);
}
