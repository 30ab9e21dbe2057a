/*
 * Plain arithmetic on the arguments, with no state kept: the caller holds the GaugeRun and passes
 * it back in until done is set.
 */
#include "chara/edit/master_skill/master_skill_rules.h"

#include <algorithm>

namespace MasterSkillRules {

namespace {

constexpr float kFillPerFrame = 0.1F;

}  // namespace

int SliderMax(const FeedLimits& limits) {
  const std::int64_t byCoins =
      limits.ownCoins >= 1 && limits.coinsPerItem > 0 ? limits.ownCoins / limits.coinsPerItem : 0;
  const std::int64_t missing = std::max<std::int64_t>(0, limits.topExp - limits.skillExp);
  // An item that gives nothing still counts as one while anything is missing.
  const std::int64_t perItem = std::max<std::int64_t>(1, limits.expPerItem);
  // Rounded up, so the last item may overshoot: with 250 missing and 100 per item, (250 + 99) /
  // 100 gives 3.
  const std::int64_t toTop = (missing + perItem - 1) / perItem;
  return static_cast<int>(std::clamp<std::int64_t>(std::min({byCoins, toTop, limits.ownedItems}), 0, INT32_MAX));
}

float GaugeFill(const DataManagerMasterSkill::NextCalcSkillLevelExp& calc, int levelMax) {
  if (calc.AfterLevel == levelMax) return 1;
  if (calc.Denominator < 1) return 0;
  return static_cast<float>(static_cast<double>(calc.Numerator) / static_cast<double>(calc.Denominator));
}

GaugeRun StepGauge(GaugeRun run, int afterLevel, float afterFill) {
  run.levelUp = false;
  if (run.level >= afterLevel && run.fill == afterFill) {
    run.done = true;
    return run;
  }
  // A full gauge turns over one step after it was shown full. From level 3 at 0.95 to level 4 at
  // 0.05, the steps give 1.0, then level 4 cut to 0.05, then done.
  if (run.fill == 1) {
    ++run.level;
    run.fill = 0;
    run.levelUp = true;
  }
  run.fill = std::min(run.fill + kFillPerFrame, 1.0F);
  if (run.level >= afterLevel && run.fill > afterFill) run.fill = afterFill;
  return run;
}

}  // namespace MasterSkillRules
