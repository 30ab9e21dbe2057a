/*
 * Holds two stateless rules, one on skill types and one on label text.
 */
#include "chara/party/tactics/tactics_rules.h"

#include "engine/base/text.h"

namespace TacticsRules {

bool FiresByTurnOnly(TacticsStaticSkill::Type type) {
  using enum TacticsStaticSkill::Type;
  return type == ADD_BEAT_DAMAGE || type == ADD_ACTION_DAMAGE || type == ADD_TRY_DAMAGE;
}

std::string ThresholdLabel(std::string_view paramInfo, int value) {
  // For example, "Turn [Param]" with 3 gives "Turn 3".
  return Replace(paramInfo, "[Param]", std::to_string(value));
}

}  // namespace TacticsRules
