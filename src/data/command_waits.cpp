/*
 * Both tasks follow one flag, IsCmdProcessing, and wait for its opposite states.
 */
#include "data/command_waits.h"

#include "engine/base/waits.h"
#include "net/commands_in_flight.h"

Task<> CommandsEnded() { co_await While(&ORVFW::Http::IsCmdProcessing); }

Task<> CommandRuns() { co_await Until(&ORVFW::Http::IsCmdProcessing); }
