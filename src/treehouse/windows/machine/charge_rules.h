// The rules of the charge machine's windows: the clock of the time left, what the chosen fuels take off it, and how
// full the two gauges stand.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/mst/mst_tree_house.h"
#include "net/protocol/assets.h"

namespace treehouse {

// "26:00:00": hours as many as they are, minutes and seconds in two digits.
std::string ClockText(int seconds);
// The time left, and in a smaller size what the chosen fuels take off it.
std::string RemainingText(int batteryTim, int chargeTim);

// Seconds that the chosen fuels take off; a fuel without a row takes nothing.
int ChargeSeconds(std::span<const Protocol::UseItem> chosen, const MstRows<MstMasterRoomFuelData>& fuels);

// The part of the battery's cycle already done, and the part done once the chosen fuels are in.
struct ChargeGauges {
  float gage = 0;
  float gageUp = 0;
};
ChargeGauges GaugesOf(int batteryTim, int chargeTim, int getItemTime);

// A fill that goes past this battery asks first, since the rest carries over to the next one.
constexpr bool AsksCarryOver(int batteryTim, int chargeTim) { return batteryTim < chargeTim; }

}  // namespace treehouse
