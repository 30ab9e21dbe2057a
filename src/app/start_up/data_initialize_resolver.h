// DataInitializeResolver: the routines that take the client from nothing to the title, and from there into the game.
#pragma once

#include "account/title/server_env.h"
#include "core/scene/scene_name.h"
#include "engine/base/routine.h"

// A request that fails for good makes the gate restart start-up, which drops the routine that waited for it.
namespace DataInitializeResolver {

// Resets the client, meets the server and loads the master data, and ends with where start-up goes on: the title, or
// the data initialisation anew when the account's status calls for it.
Task<SceneRequest> InitializeActionBeforeTitle();
// Shows the notice that the account's status calls for. True when start-up must begin again; for an outdated client it
// never ends.
Task<bool> LoginStatusCheck();

// Downloads, builds the static tables and fetches the player's data.
Routine InitializeActionAfterTitle();
Routine UpdateUserData();
// After the tutorial: replaces its made-up data by the player's own.
Routine InitializeActionDataManager();
// After a development battle.
Routine InitializeActionDataManagerForDebug();

}  // namespace DataInitializeResolver
