// The stage that the picnic shows: the four regular stages take turns every five hours from the picnic's start, and a
// placed stage item replaces the regular one for the first two hours of each block while there is energy.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace picnic {

inline const std::array<std::string, 4> stageList{"SD_picnicjungle_noon_a", "SD_picnicfishpond_noon_a",
                                                  "SD_picnicpond_noon_a", "SD_picnicgacha_noon_a"};

struct StageChoice {
  static constexpr int kBlockHours = 5;
  static constexpr int kItemHours = 2;

  // The whole hours from the start to now; a start in the future counts as now.
  std::int64_t hours = 0;
  int energy = 0;
  // The stage names of the placed stage items, in slot order, doubles kept.
  std::vector<std::string> candidates;
};

// The regular stage of the block that the hours fall in.
const std::string& RegularStage(std::int64_t hours);
std::string ChooseStage(const StageChoice& choice);

}  // namespace picnic
