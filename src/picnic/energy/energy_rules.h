// The rules of the picnic's energy: how much is left of the server's energy now, the time text of a number of
// seconds, and the pass's bonus as a ratio.
#pragma once

#include <cstdint>
#include <string>

namespace picnic {

struct Drained {
  int energy = 0;   // What is left, never below 0.
  int drained = 0;  // The seconds actually drained.
  bool operator==(const Drained&) const = default;
};

// Energy falls one a second while at least one character is placed. Elapsed seconds below 0 (an answer later than
// now) count as none.
Drained CalcEnegy(int serverEnergy, std::int64_t elapsedSeconds, int placed);

// "h:mm:ss", the hours without leading zeros.
std::string TimeText(std::int64_t seconds);

// The gain of a ratio in ten-thousandths above the usual: 5000 is "1.5", 2500 "1.25", 0 "1".
std::string Ratio2String(int ratio);
// The pass's bonus text for its gain in percent of the usual (150 reads 獲得量1.5倍).
std::string BonusText(int addRatioPercent);

}  // namespace picnic
