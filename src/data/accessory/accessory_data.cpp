/*
 * Builds an accessory's data from its master row and computes its parameters at a given level. The
 * constructor stores three points of the growth curve, at level 1, a middle level and the maximum
 * level. GrowSimulate picks the segment that a level falls in, and Interpolate runs a straight
 * line between its two ends. One table of member pointers drives both the interpolation and
 * ParamCheck, so a new parameter has to be entered there to take part in either.
 */
#include "data/accessory/accessory_data.h"

#include "data/mst/mst_accessory.h"
#include "engine/base/numbers.h"

namespace {

struct Parameter {
  const char* name;
  int AccessoryLevelParam::* value;
};

// The order here is the order of the names that ParamCheck returns.
constexpr Parameter kParameters[] = {{"Hp", &AccessoryLevelParam::Hp},     {"Atk", &AccessoryLevelParam::Atk},
                                     {"Def", &AccessoryLevelParam::Def},   {"Avoid", &AccessoryLevelParam::Avoid},
                                     {"Beat", &AccessoryLevelParam::Beat}, {"Action", &AccessoryLevelParam::Action},
                                     {"Try", &AccessoryLevelParam::Try}};

AccessoryDispData Effect(const std::string& name, int position) {
  return {name, static_cast<AccessoryDispPosition>(position)};
}

// Levels outside the segment get the values of the nearer end, though the result still carries the
// requested level. With Hp 100 at level 1 and 205 at level 11, level 4 gives t = 0.3 and 131.5,
// cut to 131.
AccessoryLevelParam Interpolate(const AccessoryLevelParam& low, const AccessoryLevelParam& high, int level) {
  // Equal levels would divide by zero below, so the upper point is returned whole, with its own
  // Level.
  if (low.Level == high.Level) return high;
  const float t = Clamp(static_cast<float>(level - low.Level) / static_cast<float>(high.Level - low.Level), 0.0F, 1.0F);
  AccessoryLevelParam result{.Level = level};
  for (const Parameter& parameter : kParameters) {
    const auto from = static_cast<float>(low.*parameter.value);
    const auto to = static_cast<float>(high.*parameter.value);
    result.*parameter.value = TruncateToInt(from + (to - from) * t);
  }
  return result;
}

}  // namespace

std::vector<std::string> AccessoryLevelParam::ParamCheck() const {
  std::vector<std::string> names;
  for (const Parameter& parameter : kParameters) {
    if (this->*parameter.value > 0) names.emplace_back(parameter.name);
  }
  return names;
}

// The three level points are filled by position, so their values must follow the field order of
// AccessoryLevelParam: Level, Hp, Atk, Def, Avoid, Beat, Action, Try. Swapping two ints there
// would still compile.
AccessoryData::AccessoryData(const MstAccessoryData& mstAcc, AccessoryRarityData rarityData)
    : ItemId(mstAcc.id),
      Rarity(std::move(rarityData)),
      Name(mstAcc.name),
      Reading(mstAcc.reading),
      FlavorText(mstAcc.flavorText),
      DispType(static_cast<AccessoryDispType>(mstAcc.dispType)),
      DispDataList{Effect(mstAcc.dispEffect01, mstAcc.dispPos01), Effect(mstAcc.dispEffect02, mstAcc.dispPos02),
                   Effect(mstAcc.dispEffect03, mstAcc.dispPos03), Effect(mstAcc.dispEffect04, mstAcc.dispPos04)},
      LevelParamMin{1,
                    mstAcc.hpParamLv1,
                    mstAcc.atkParamLv1,
                    mstAcc.defParamLv1,
                    mstAcc.avoidParamLv1,
                    mstAcc.beatParamLv1,
                    mstAcc.actionParamLv1,
                    mstAcc.tryParamLv1},
      LevelParamMiddle{mstAcc.lvMiddleNum,         mstAcc.hpParamLvMiddle,    mstAcc.atkParamLvMiddle,
                       mstAcc.defParamLvMiddle,    mstAcc.avoidParamLvMiddle, mstAcc.beatParamLvMiddle,
                       mstAcc.actionParamLvMiddle, mstAcc.tryParamLvMiddle},
      LevelParamMax{mstAcc.lvMaxNum,        mstAcc.hpParamLvMax,   mstAcc.atkParamLvMax,    mstAcc.defParamLvMax,
                    mstAcc.avoidParamLvMax, mstAcc.beatParamLvMax, mstAcc.actionParamLvMax, mstAcc.tryParamLvMax},
      LevelupNum(mstAcc.levelupNum) {}

std::string AccessoryData::IconName() const { return "icon_accessory_" + FormatNumber(ItemId, "000000"); }

// The middle level itself falls in the upper segment, where t is 0 and the middle values come out
// exactly. Above the maximum level the maximum values hold.
AccessoryLevelParam AccessoryData::GrowSimulate(int level) const {
  return level < LevelParamMiddle.Level ? Interpolate(LevelParamMin, LevelParamMiddle, level)
                                        : Interpolate(LevelParamMiddle, LevelParamMax, level);
}
