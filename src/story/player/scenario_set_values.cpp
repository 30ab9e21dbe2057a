/*
 * Builds the stage's default places by joining the template's position and rotation lists with a
 * fixed table of pop-ups and tails, all under the same CHARA_POSITION index.
 */
#include "story/player/scenario_set_values.h"

#include "engine/base/collections.h"
#include "story/script/scenario_define.h"

REGISTER_COMPONENT(ScenarioSetValues);

namespace {

struct Look {
  const char* shake;
  const char* arrows;
};

// By CHARA_POSITION; the reserved places have neither.
constexpr Look kLooks[] = {
    {"L", "L01"}, {"L", "L02"}, {"C", "C"},   {"R", "R02"}, {"R", "R01"}, {"", ""},     {"L", "L01"}, {"L", "L02"},
    {"C", "C"},   {"R", "R02"}, {"R", "R01"}, {"L", "L01"}, {"L", "L02"}, {"R", "R02"}, {"R", "R01"}, {"L", "B01"},
    {"C", "B02"}, {"C", "B03"}, {"R", "B04"}, {"L", "P01"}, {"C", "P02"}, {"C", "P03"}, {"R", "P04"}, {"L", "L01"},
    {"R", "R01"}, {"", ""},     {"", ""},     {"", ""},     {"", ""},     {"", ""},
};
// DefaultPositions reads the table without a bounds check, so a new position needs its entry here,
// at its own index.
static_assert(std::size(kLooks) == ScenarioDefine::CHARA_POSITION_COUNT);

}  // namespace

// A template list that is too short is allowed: with five positions in it, index 5 gets a zero
// vector and still its name, pop-up and tail.
std::vector<CharaPosition> ScenarioSetValues::DefaultPositions() const {
  std::vector<CharaPosition> positions;
  for (int i = 0; i < ScenarioDefine::CHARA_POSITION_COUNT; ++i) {
    positions.push_back({.name = std::string(EnumName(static_cast<ScenarioDefine::CHARA_POSITION>(i))),
                         .position = HasIndex(mCharaPosition, i) ? mCharaPosition[i] : Vec3(),
                         .rotation = HasIndex(mCharaRotation, i) ? mCharaRotation[i] : Vec3(),
                         .scale = Vec3(1),
                         .shake = kLooks[i].shake,
                         .arrows = kLooks[i].arrows});
  }
  return positions;
}
