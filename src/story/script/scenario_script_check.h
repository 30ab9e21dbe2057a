// ScenarioScriptCheck: what in a story script's rows the player cannot follow, so that it logs and passes such a row
// and the packer refuses it: a command, speaker, cast member, place, movement, motion, effect, window form, fade or
// jump target that is not there.
#pragma once

#include <string>

#include "story/script/scenario_script_data.h"

namespace ScenarioScriptCheck {

// Empty when the row at that index can be played, else what is wrong with it.
std::string FaultOf(const ScenarioScriptData& script, int row);

// Whether the command reads the per-character arrays of its row.
bool PlacesCharacters(ScenarioDefine::TYPE type);

}  // namespace ScenarioScriptCheck
