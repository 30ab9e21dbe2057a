// TacticsRules: what the tactics windows decide without widgets: which skills fire only by turn number, and how a
// threshold is labelled.
#pragma once

#include <string>
#include <string_view>

#include "data/quest/tactics.h"

namespace TacticsRules {

// The damage skills, which only the turn number can trigger.
bool FiresByTurnOnly(TacticsStaticSkill::Type type);
// The condition's threshold label with "[Param]" replaced by the value.
std::string ThresholdLabel(std::string_view paramInfo, int value);

}  // namespace TacticsRules
