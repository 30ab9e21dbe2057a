// The rules by which a request is answered once: the client numbers its requests from the clock's ticks at its first
// one, one more for each, and sends a retry with the same number and text (which the stored exchange answers again).
// So a number that an earlier request of the account's has had, or a number no later than the running session's last,
// is a request played again.
//
// A login begins a session and may come with a lower number than the last session's, from a device whose clock went
// back (a change of time zone, the end of summer time): its numbers lie far below those already seen, apart from them.
//
// However many sessions an account has had, none of their numbers is taken again: the account keeps its latest
// sessions, and every number up to the last of those it no longer keeps is refused, so that what decides is in the
// store and holds over restarts.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sandbox/state/account.h"

namespace sandbox {

// The sessions that an account keeps apart, so that a login from a device whose clock went back may lie between them;
// below them, every number is refused.
constexpr std::size_t kSessionsKept = 32;

// Whether the command puts the account on a device: the registration, the login, the move.
bool BeginsSession(std::string_view url);

// Whether a request with that number was answered already, or comes behind one that was: played again.
// A login that would leave its own number below the ones refused is refused too.
bool IsPlayedAgain(const Identity& identity, std::int64_t sequenceNumber, bool beginsSession);

// Records the answered request: a new session at the front, or a later last one of the running session. A session
// that is no longer kept apart raises the number up to which all are refused.
void RecordRequest(Identity& identity, std::int64_t sequenceNumber, std::string_view client, bool beginsSession);

// Whether the account has been moved to another device since this client's session began: every command of the old
// device then gets the moved account's answer, as its status check and login do.
bool HasMovedAway(const Identity& identity, std::string_view client);

}  // namespace sandbox
