// The veteran's missions as a long-time player's stand: what her account shows that she has done is counted, and what
// it shows that she finished before today she has received.
#pragma once

#include "sandbox/frame/call.h"

namespace sandbox {

// Call it once her holdings, quests, home and picnic are set up and measured.
void RecordVeteranMissions(Call& call);

}  // namespace sandbox
