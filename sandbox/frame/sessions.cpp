/*
 * Tells replayed request numbers from new ones by the sessions stored with the account. Each
 * session is a span from its first number to its last, and the front one is running and alone
 * grows. RecordRequest drops a session beyond the limit and keeps its last number in
 * answered_up_to, the floor that IsPlayedAgain reads. Check a number before recording it, since
 * afterwards it counts as played.
 */
#include "sandbox/frame/sessions.h"

#include <algorithm>

#include "net/protocol/account.h"

namespace sandbox {

bool BeginsSession(std::string_view url) {
  return url == RegistAccountDescriptor::kEndpoint.url || url == LoginDescriptor::kEndpoint.url ||
         url == AccountTransferDescriptor::kEndpoint.url;
}

namespace {

// The kept session that a new one puts out: the one with the lowest numbers, never the running one.
std::vector<Session>::const_iterator NextPutOut(const std::vector<Session>& sessions, bool beginsSession) {
  // A login being checked is not in the list yet, so 32 sessions are already full; once it is
  // recorded, it stands at the front and is passed over, and 33 are one too many. Both ways pick
  // the same session.
  if (sessions.size() < kSessionsKept + (beginsSession ? 0 : 1)) return sessions.end();
  const auto from = sessions.begin() + (beginsSession ? 0 : 1);
  return std::ranges::min_element(from, sessions.end(), {}, &Session::last);
}

}  // namespace

bool IsPlayedAgain(const Identity& identity, std::int64_t sequenceNumber, bool beginsSession) {
  const std::vector<Session>& sessions = identity.sessions;
  std::int64_t refusedUpTo = identity.answered_up_to;
  // With 32 sessions kept and the lowest ending at 500, a login numbered 400 is refused, because
  // recording it would raise the floor to 500.
  if (beginsSession) {
    if (const auto out = NextPutOut(sessions, true); out != sessions.end())
      refusedUpTo = std::max(refusedUpTo, out->last);
  }
  if (sequenceNumber <= refusedUpTo) return true;
  const bool isWithinOne = std::ranges::any_of(sessions, [&](const Session& session) {
    return session.first <= sequenceNumber && sequenceNumber <= session.last;
  });
  if (isWithinOne) return true;
  // Within the running session numbers only rise: if it spans 100 to 105, an ordinary request
  // numbered 90 is refused, though a login may use 90 if it is above the floor and in no kept
  // span.
  return !beginsSession && !sessions.empty() && sequenceNumber <= sessions.front().last;
}

void RecordRequest(Identity& identity, std::int64_t sequenceNumber, std::string_view client, bool beginsSession) {
  std::vector<Session>& sessions = identity.sessions;
  // An account with no session yet gets one from any command.
  if (beginsSession || sessions.empty()) {
    sessions.insert(sessions.begin(), {std::string(client), sequenceNumber, sequenceNumber});
    if (const auto out = NextPutOut(sessions, false); out != sessions.end()) {
      identity.answered_up_to = std::max(identity.answered_up_to, out->last);
      sessions.erase(out);
    }
    return;
  }
  // The larger number stays, so a session's span never shrinks.
  sessions.front().last = std::max(sessions.front().last, sequenceNumber);
}

bool HasMovedAway(const Identity& identity, std::string_view client) {
  return !identity.superseded_uuids.empty() && !identity.sessions.empty() && identity.sessions.front().client != client;
}

}  // namespace sandbox
