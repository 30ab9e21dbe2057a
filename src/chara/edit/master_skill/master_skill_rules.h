// MasterSkillRules: what the master-skill screen decides without widgets: how many level items a feed may take, how
// full a gauge shows, and how the gauge climbs, level by level, after a growth.
#pragma once

#include <cstdint>

#include "data/master_skill/data_manager_master_skill.h"

namespace MasterSkillRules {

struct FeedLimits {
  std::int64_t ownCoins = 0;
  int coinsPerItem = 0;
  // The experience of the top level, and the player's total.
  std::int64_t topExp = 0;
  std::int64_t skillExp = 0;
  std::int64_t expPerItem = 0;
  std::int64_t ownedItems = 0;
};

// The smallest of what the coins pay for, what the top level still needs, and the stack.
int SliderMax(const FeedLimits& limits);

// Full at the top level; otherwise the progress within the reached level.
float GaugeFill(const DataManagerMasterSkill::NextCalcSkillLevelExp& calc, int levelMax);

// The gauge's run after a growth, one frame at a time, from the level and fill before it to those after it.
struct GaugeRun {
  int level = 0;
  float fill = 0;
  // The level rose in this frame.
  bool levelUp = false;
  bool done = false;
};
GaugeRun StepGauge(GaugeRun run, int afterLevel, float afterFill);

}  // namespace MasterSkillRules
