// The tree house's machine, which charges one battery after another while it has room for them, and takes fuels that
// hurry it on.
#pragma once

#include <vector>

#include "sandbox/frame/call.h"

namespace sandbox {

// Seconds until the battery being charged is done: 0 while one waits, -1 while the machine has never run.
int MachineNextSecond(Call& call, const Account& account);
// The machine begins at the first look into the room.
void StartMachine(Call& call);
// Gives the caller the batteries that are done.
void CollectBatteries(Call& call);
// Takes the fuels, each its minutes off the charge. The batteries that they complete are given at once, up to the
// machine's `stackMax`; the time beyond the last goes to the next. Refuses what the machine cannot hold.
void Refuel(Call& call, const std::vector<UseItem>& uses);

}  // namespace sandbox
