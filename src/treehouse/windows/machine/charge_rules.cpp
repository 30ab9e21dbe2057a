/*
 * Works out the charge windows' figures from plain numbers, without any state: seconds become
 * clock text, chosen fuels become seconds, and both become gauge fills.
 */
#include "treehouse/windows/machine/charge_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/collections.h"

namespace treehouse {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
// A machine whose charge takes no time shows its gauges over a year.
constexpr float kYearInSeconds = 31'536'000;

}  // namespace

// 3725 seconds give "1:02:05": 3725 / 3600 is 1, the rest of 125 holds 2 minutes, and 5 seconds
// remain.
std::string ClockText(int seconds) {
  return fmt::format("{}:{:02}:{:02}", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                     seconds % kSecondsPerMinute);
}

std::string RemainingText(int batteryTim, int chargeTim) {
  std::string text = ClockText(batteryTim);
  if (chargeTim > 0) text += "<size=18> (-" + ClockText(chargeTim) + ")</size>";
  return text;
}

int ChargeSeconds(std::span<const Protocol::UseItem> chosen, const MstRows<MstMasterRoomFuelData>& fuels) {
  int seconds = 0;
  for (const Protocol::UseItem& use : chosen) {
    const auto* fuel = FindWhere(fuels, [&](const auto& row) { return row->itemId == use.use_item_id; });
    if (fuel) seconds += use.use_item_num * (*fuel)->addTime * kSecondsPerMinute;
  }
  return seconds;
}

// getItemTime is in minutes, the other two in seconds. For 60 minutes with 900 seconds left and
// 300 chosen, gage is 0.75 and gageUp about 0.83; fuel beyond the time left stops at 1.
ChargeGauges GaugesOf(int batteryTim, int chargeTim, int getItemTime) {
  const float span = getItemTime < 1 ? kYearInSeconds : static_cast<float>(getItemTime * kSecondsPerMinute);
  return {1 - static_cast<float>(batteryTim) / span,
          1 - std::clamp(static_cast<float>(batteryTim - chargeTim) / span, 0.0F, 1.0F)};
}

}  // namespace treehouse
