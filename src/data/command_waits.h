// Waits on the command queue itself, for a screen that shows a change's outcome under the window of its error: a
// refused change goes back at once, while the player still reads the error, and a retry's answer is followed when it
// comes. Every other wait for the server is RequestsAnswered, which also waits for the player's answer to an error.
#pragma once

#include "engine/base/routine.h"

// Until no command runs: it has been answered or refused (an error's window may still show).
Task<> CommandsEnded();
// Until a command runs again, as when the player asks for a retry.
Task<> CommandRuns();
