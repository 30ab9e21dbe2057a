#include "story/script/scenario_chara_offset.h"

#include "engine/templates/record_asset.h"

REGISTER_COMPONENT(ScenarioSetValues);
REGISTER_RECORD_ASSET(ScenarioCharaOffset);

namespace {

using P = ScenarioDefine::CHARA_POSITION;

struct Pointer {
  std::vector<P> positions;
  const char* shake;
  std::vector<const char*> arrows;  // One for all, or one for each position.
};

// The window's pop-up side and tail of each position; the reserves have neither.
const Pointer kPointers[] = {
    {{P::FRONT_5_1, P::BACK_5_1, P::OUTSIDE_5_1, P::HIDDEN_LEFT}, "L", {"L01"}},
    {{P::FRONT_5_2, P::BACK_5_2, P::OUTSIDE_5_2}, "L", {"L02"}},
    {{P::FRONT_5_3, P::BACK_5_3}, "C", {"C"}},
    {{P::FRONT_5_4, P::BACK_5_4, P::OUTSIDE_5_4}, "R", {"R02"}},
    {{P::FRONT_5_5, P::BACK_5_5, P::OUTSIDE_5_5, P::HIDDEN_RIGHT}, "R", {"R01"}},
    {{P::BETWEEN_4_1}, "L", {"B01"}},
    {{P::BETWEEN_4_2, P::BETWEEN_4_3}, "C", {"B02", "B03"}},
    {{P::BETWEEN_4_4}, "R", {"B04"}},
    {{P::PIP_4_1}, "L", {"P01"}},
    {{P::PIP_4_2, P::PIP_4_3}, "C", {"P02", "P03"}},
    {{P::PIP_4_4}, "R", {"P04"}},
};

Vec3 EntryOf(const std::vector<Vec3>* values, std::size_t index) {
  return values && index < values->size() ? (*values)[index] : Vec3(0);
}

}  // namespace

std::vector<ScenarioCharaOffset::CharaPosition> ScenarioCharaOffset::DefaultPositions(const ScenarioSetValues* values) {
  std::vector<CharaPosition> positions;
  for (int i = 0; i < ScenarioDefine::CHARA_POSITION_COUNT; ++i) {
    CharaPosition& position = positions.emplace_back();
    position.name = EnumName(static_cast<P>(i));
    position.position = EntryOf(values ? &values->mCharaPosition : nullptr, i);
    position.rotation = EntryOf(values ? &values->mCharaRotation : nullptr, i);
  }
  for (const Pointer& pointer : kPointers) {
    for (std::size_t k = 0; k < pointer.positions.size(); ++k) {
      CharaPosition& position = positions[ToInt(pointer.positions[k])];
      position.shake = pointer.shake;
      position.arrows = pointer.arrows[pointer.arrows.size() == 1 ? 0 : k];
    }
  }
  return positions;
}
