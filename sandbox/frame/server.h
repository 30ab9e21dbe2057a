// Server: the sandbox without its socket, which answers HTTP messages, those of different accounts side by side.
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/enums.h"
#include "sandbox/frame/account_locks.h"
#include "sandbox/frame/options.h"
#include "sandbox/frame/request_bounds.h"
#include "sandbox/frame/shared_random.h"
#include "sandbox/state/account_store.h"
#include "sandbox/state/master_data.h"

namespace sandbox {

struct Message {
  std::string method;
  // Decoded, and without the query.
  std::string path;
  std::string query;
  std::string body;
  // The mark that the sandbox gave the client in a cookie, by which a retry of a request that names no account is
  // told from another client's same request; empty before the first answer.
  std::string client;
  // How long a command holds its accounts after its work, on a test's order (the fault `slow`); none otherwise.
  std::chrono::milliseconds heldFor{0};
};

struct Reply {
  static constexpr int kOk = 200;
  static constexpr int kBadRequest = 400;
  static constexpr int kNotFound = 404;
  static constexpr int kServerError = 500;

  static constexpr const char* kBytes = "application/octet-stream";
  static constexpr const char* kHtml = "text/html; charset=utf-8";

  int status = kOk;
  std::string body;
  // A file's bytes instead of the body: one copy, shared by every reader of the file while any reads it.
  std::shared_ptr<const std::string> file;
  const char* contentType = kBytes;
  // Whether the body goes out compressed: a command's answer of a kilobyte or more. The socket compresses it, once the
  // call has let its accounts go.
  bool isToCompress = false;
};

// What the reply carries: the file's bytes, or else its body.
inline std::string_view BytesOf(const Reply& reply) { return reply.file ? std::string_view(*reply.file) : reply.body; }

// The reply as it goes out.
Reply Finished(Reply reply);

class Server {
 public:
  using Route = Reply (*)(Server& server, const Message& message, std::string_view restOfPath);

  // Serves the paths that begin with `prefix`. Call it from the initialiser of a constant in the route's own file.
  static bool AddRoute(std::string_view prefix, Route route);

  Server(Options options, std::string rootUrl);

  Reply Answer(const Message& message);

  // Milliseconds since 1970.
  std::int64_t Now() const;
  // Random characters of the alphabet.
  std::string NewToken(int length, std::string_view alphabet = "0123456789abcdef");

  const Options options;
  // Ends with a slash.
  const std::string rootUrl;
  // What the game draws: drops, prizes, outcomes.
  SharedRandom random;
  // What names accounts and sessions, apart from the game's draws, so that how often a player registers or logs in
  // changes nothing that the game draws later.
  SharedRandom identities;
  // What each call holds while it works: the accounts it opens, and what calls of several accounts change in turn.
  AccountLocks locks;
  AccountStore accounts;
  MasterData master;
  // Of the requests being read into records.
  ReadingBudget reading;
  // Belongs to the state folder, so that a client whose server has lost its state registers anew.
  const std::string serverId;
  // What the status check answers; see control/notice.
  MEMBER_ENUM(Notice, none, maintenance, version_up, moved);
  std::atomic<Notice> notice = Notice::none;

 private:
  std::string LoadServerId();
};

}  // namespace sandbox
