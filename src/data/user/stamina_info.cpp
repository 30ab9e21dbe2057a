/*
 * Computes the present count from the base count and the time since the base tick, so no timer has
 * to run. A scheduled change of interval splits that time in two, and the rest is counted from the
 * switch.
 */
#include "data/user/stamina_info.h"

#include <algorithm>

#include "engine/base/error.h"

StaminaInfo::StaminaInfo(int num, std::int64_t tick, std::int64_t interval, int max,
                         std::optional<StaminaIntvlChgInfo> change)
    : baseNum(num), baseTick(tick), intervalTick(interval), maxStock(max), staminaIntvlChgInfo(change) {
  if (interval <= 0 || (change && change->afterChgIntervalTick <= 0)) Fail("a recovery interval must be positive");
}

void StaminaInfo::update(int num, std::int64_t tick) {
  baseNum = num;
  baseTick = tick;
}

StaminaInfo::NowInfo StaminaInfo::GetInfoByNow(DateTime now) const {
  std::int64_t interval = intervalTick;
  std::int64_t counted = baseNum;
  std::int64_t elapsed = now.ticks - baseTick;

  // The unit that is under way at the change still takes the old interval.
  if (staminaIntvlChgInfo && staminaIntvlChgInfo->changeDate < now) {
    // With interval 10, base tick 0 and a change at 25 to interval 5, the switch falls at 30. At
    // 32, three units are counted and 2 ticks of the new interval have passed.
    const std::int64_t untilChange = staminaIntvlChgInfo->changeDate.ticks - baseTick;
    const std::int64_t underWay = untilChange % intervalTick;
    const std::int64_t sinceSwitch = elapsed - untilChange - (underWay > 0 ? intervalTick - underWay : 0);
    if (sinceSwitch >= 0) {
      counted += (untilChange + intervalTick - 1) / intervalTick;
      interval = staminaIntvlChgInfo->afterChgIntervalTick;
      elapsed = sinceSwitch;
    }
  }

  const int most = maxStock + limitBonus;
  const auto count =
      static_cast<int>(std::max<std::int64_t>(std::min<std::int64_t>(counted + elapsed / interval, most), baseNum));
  if (count >= most) return {count, most, {}, {}};
  const std::int64_t progress = elapsed % interval;
  // With count 3 of 5, interval 10 and progress 4, the next unit takes 6 and all take 16.
  return {count, most, {interval - progress}, {interval * (most - count) - progress}};
}
