// ScenarioScriptCheck: what in a story script's rows the player cannot follow, so that it logs and passes such a row
// and the packer refuses it: a command, speaker, cast member, character effect, motion fade or music fade speed that
// is not there, a jump target before the first row, or per-character arrays shorter than the row says (a row
// may give no effects at all). Numbers whose every value the player gives a meaning (a place past the list stands at
// the first one, an unknown window form is the normal one, a jump past the last row ends the story) are no faults.
#pragma once

#include <string>

#include "story/script/scenario_script_data.h"

namespace ScenarioScriptCheck {

// Empty when the row at that index can be played, else what is wrong with it.
std::string FaultOf(const ScenarioScriptData& script, int row);

// Whether the command reads the per-character arrays of its row.
bool PlacesCharacters(ScenarioDefine::TYPE type);

}  // namespace ScenarioScriptCheck
