/*
 * Writes an action's description by putting the figures that its damage and buff entries have at a
 * skill level into the authored text.
 */
#include "data/chara/chara_static_action.h"

#include <cmath>

#include "data/chara/skill_growth.h"
#include "engine/base/collections.h"
#include "engine/base/text.h"

std::string CharaStaticAction::MakeSkillText(int skillLevel) const {
  std::string text = actionEffect;
  const auto fill = [&text](std::string_view placeholder, int index, float value) {
    // Indices count from 0, so the first damage entry fills [DAMAGE0].
    text = Replace(text, fmt::format("[{}{}]", placeholder, index), std::to_string(TruncateSkillValue(value)));
  };
  for (int i = 0; i < Count(damageList); ++i) {
    const CharaDamageParam& damage = damageList[i];
    fill("DAMAGE", i, damage.damageRate * SkillGrowthFactor(damage.growthRate, skillLevel) * 100);
  }
  for (int i = 0; i < Count(buffList); ++i) {
    const CharaBuffParam& buff = buffList[i];
    const float grow = SkillGrowthFactor(static_cast<float>(buff.growthRate), skillLevel);
    const float factor = grow * static_cast<float>(buff.coefficient);
    // The distance from 1, so factors 0.8 and 1.2 both give about 20; the authored words must say
    // whether it rises or falls.
    fill("BUFF", i, std::abs(factor - 1) * 100);
    fill("INCREMENT", i, std::abs(static_cast<float>(buff.increment)) * grow);
    fill("HEAL", i, factor * 100);
  }
  return text;
}
