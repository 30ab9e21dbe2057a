// The `veteran` player: far enough on that every screen is open and has something to show, and to spend.
#pragma once

#include "sandbox/frame/call.h"

namespace sandbox {

// Builds on a starter's account.
void MakeVeteran(Call& call);

}  // namespace sandbox
