/*
 * Scales a master skill's authored values to a level and writes them into its description.
 * MakeSkillText passes each parameter through glowParam and then shows it as a whole number, with
 * one decimal or as a percentage.
 */
#include "data/master_skill/master_static_skill.h"

#include <cstdlib>

#include "data/chara/skill_growth.h"
#include "engine/base/text.h"

// Only the last two digits of the id count: 80001 gives icon_playerskill_01, and so would 80101.
std::string MasterStaticSkill::iconName() const { return fmt::format("icon_playerskill_{:02}", id % 100); }

std::string MasterStaticSkill::iconMiniName() const { return fmt::format("icon_playerskill_mini_{:02}", id % 100); }

float MasterStaticSkill::glowParam(float prm, int skillLevel) const {
  return SkillGrowthFactor(glowRate, skillLevel) * prm;
}

std::string MasterStaticSkill::MakeSkillText(int skillLevel, bool isGrow) const {
  std::string text = skillInfo;
  const auto fill = [&](std::string_view placeholder, const auto& value) {
    text =
        Replace(text, placeholder, isGrow ? fmt::format("<color=#FF7B16FF>{}</color>", value) : fmt::to_string(value));
  };
  const auto whole = [&](int prm) { return TruncateSkillValue(glowParam(static_cast<float>(prm), skillLevel)); };
  fill("[paramI0]", whole(paramI0));
  fill("[paramI1]", whole(paramI1));
  fill("[paramI2]", whole(paramI2));

  // A scaled value of 2.5 gives 25 tenths and the text 2.5, while 3.0 gives 30 and just 3.
  const int tenths = TruncateSkillValue(glowParam(paramF0, skillLevel) * 10);
  fill("[paramF0]", tenths % 10 > 0 ? fmt::format("{}.{}", tenths / 10, tenths % 10) : fmt::to_string(tenths / 10));
  // A factor is told as the percentage by which it differs from 1.
  fill("[paramF1]", TruncateSkillValue(std::abs(glowParam(paramF1, skillLevel) - 1) * 100));
  // Unlike paramF1, this is a share in itself: 0.25 is shown as 25.
  fill("[paramF2]", TruncateSkillValue(glowParam(paramF2, skillLevel) * 100));
  return text;
}
