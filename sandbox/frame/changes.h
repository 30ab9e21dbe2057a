// Works out the `Assets` record of a call, so that no endpoint has to keep track of what it touched.
#pragma once

#include "sandbox/state/account.h"

namespace sandbox {

// Adds what is new or different in `after`. A photo or an accessory that has gone is reported as no longer held.
void AddChanges(const Holdings& before, const Holdings& after, Assets& assets);

}  // namespace sandbox
