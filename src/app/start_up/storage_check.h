// The check that the data folder takes what the game stores, before a first login makes an account that lives there.
#pragma once

#include "engine/base/routine.h"

namespace DataInitializeResolver {

// Whether a file the size of the preferences can be written to the data folder, and the preferences saved.
bool CanStoreData();
// Asks the player to make room, or to make the folder writable, until the data folder takes what the game stores.
Routine WaitUntilDataCanBeStored();

}  // namespace DataInitializeResolver
