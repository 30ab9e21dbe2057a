#include "sandbox/frame/sessions.h"

#include <algorithm>

#include "net/protocol/account.h"

namespace sandbox {

bool BeginsSession(std::string_view url) {
  return url == RegistAccountDescriptor::kEndpoint.url || url == LoginDescriptor::kEndpoint.url ||
         url == AccountTransferDescriptor::kEndpoint.url;
}

bool IsPlayedAgain(const std::vector<Session>& sessions, std::int64_t sequenceNumber, bool beginsSession) {
  const bool isWithinOne = std::ranges::any_of(sessions, [&](const Session& session) {
    return session.first <= sequenceNumber && sequenceNumber <= session.last;
  });
  if (isWithinOne) return true;
  return !beginsSession && !sessions.empty() && sequenceNumber <= sessions.front().last;
}

void RecordRequest(std::vector<Session>& sessions, std::int64_t sequenceNumber, std::string_view client,
                   bool beginsSession) {
  if (beginsSession || sessions.empty()) {
    sessions.insert(sessions.begin(), {std::string(client), sequenceNumber, sequenceNumber});
    if (sessions.size() > kSessionsKept) sessions.resize(kSessionsKept);
    return;
  }
  sessions.front().last = std::max(sessions.front().last, sequenceNumber);
}

bool HasMovedAway(const Identity& identity, std::string_view client) {
  return !identity.superseded_uuids.empty() && !identity.sessions.empty() && identity.sessions.front().client != client;
}

}  // namespace sandbox
