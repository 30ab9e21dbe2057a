// ScenarioCharaOffset: the stage placement asset of the story player, the named positions and each model's height and
// size. Its records are those of the fallback ScenarioSetValues, which the player's own object carries.
#pragma once

#include <string>
#include <vector>

#include "story/player/scenario_set_values.h"

struct ScenarioCharaOffset {
  static inline const std::string PATH = "Scenario/ScenarioCharaOffset.asset";

  std::vector<ScenarioSetValues::CharaOffset> mCharaOffset;
  std::vector<CharaPosition> mCharaPosition;  // By CHARA_POSITION.
  RECORD(mCharaOffset, mCharaPosition);
};
