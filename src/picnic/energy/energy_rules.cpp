/*
 * Plain arithmetic and formatting for the energy display, each function depending on its arguments
 * alone.
 */
#include "picnic/energy/energy_rules.h"

#include <algorithm>

#include <fmt/format.h>

namespace picnic {

namespace {

constexpr int kRatioWhole = 10000;
constexpr int kTenths = 1000;
constexpr int kHundredths = 100;
constexpr int kPercentToRatio = 100;

}  // namespace

Drained CalcEnegy(int serverEnergy, std::int64_t elapsedSeconds, int placed) {
  const std::int64_t elapsed = placed > 0 ? std::max<std::int64_t>(elapsedSeconds, 0) : 0;
  const std::int64_t left = serverEnergy - elapsed;
  if (left >= 0) return {static_cast<int>(left), static_cast<int>(elapsed)};
  // Drained time is capped by the energy there was: 100 energy after 250 seconds gives {0, 100}.
  return {0, serverEnergy};
}

std::string TimeText(std::int64_t seconds) {
  const std::int64_t s = std::max<std::int64_t>(seconds, 0);
  return fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 - s / 3600 * 60, s % 60);
}

std::string Ratio2String(int ratio) {
  std::string text = std::to_string(ratio / kRatioWhole + 1);
  const int rest = ratio % kRatioWhole;
  if (rest >= kHundredths) {
    // Further digits are cut, not rounded. A rest of 2500 gives ".2" and then "5"; a rest of 500
    // gives ".05".
    text += "." + std::to_string(rest / kTenths);
    if (const int hundredths = rest / kHundredths % 10; hundredths != 0) text += std::to_string(hundredths);
  }
  return text;
}

std::string BonusText(int addRatioPercent) {
  // 150 percent becomes 150 * 100 - 10000 = 5000, read as 1.5.
  return "獲得量" + Ratio2String(addRatioPercent * kPercentToRatio - kRatioWhole) + "倍";
}

}  // namespace picnic
