/*
 * Answers requests on the local server's side while the test scripts replies and reads what
 * arrived, with one mutex over the state both share. Handle records a request, takes its reply
 * from Next and may hold it back. At the end of each frame ChoosePatience fits the client's
 * waiting time to that.
 */
#include "tests/support/net/scripted_server.h"

#include <utility>

#include <gtest/gtest.h>

#include "engine/base/collections.h"
#include "engine/platform/http.h"
#include "engine/scene/world.h"
#include "net/commands_in_flight.h"
#include "net/manager.h"
#include "sandbox/frame/unscramble.h"
#include "tests/support/net/client_setup.h"

bool ScriptedServer::IsIdle() { return !ORVFW::Http::IsCmdProcessing(); }

ScriptedServer::ScriptedServer(LeftToTheGame left)
    : http_([this](const LocalServer::Request& request) { return Handle(request); }) {
  SetUpServerClient(RootUrl(), left);
  World::Current().On(FramePhase::kEndOfFrame).Add(this, &ScriptedServer::ChoosePatience);
}

ScriptedServer::~ScriptedServer() {
  const std::scoped_lock lock(mutex_);
  // Frees a withheld request before http_ is destroyed, which waits for its threads.
  isWithholding_ = false;
  isClosing_ = true;
  released_.notify_all();
}

LocalServer::Answer ScriptedServer::Handle(const LocalServer::Request& request) {
  // "/Login?a=1" gives endpoint "Login" and form "a=1". Without a query the form is the body.
  const std::size_t mark = request.target.find('?');
  const std::string endpoint = request.target.substr(0, mark).substr(1);
  const std::string form = mark == std::string::npos ? request.body : request.target.substr(mark + 1);

  std::unique_lock lock(mutex_);
  // Recorded before a reply is chosen, so unscripted requests are listed too. A form that cannot
  // be unscrambled is kept as it came.
  received_.push_back({endpoint, request.method, form, sandbox::Unscramble(form).value_or(form), request.headers});
  const Reply reply = Next(endpoint);
  // The flag is shared: the next request that is not withheld clears it and wakes those still
  // waiting.
  isWithholding_ = reply.withheld && !isClosing_;
  released_.notify_all();
  released_.wait(lock, [this] { return !isWithholding_; });

  LocalServer::Answer answer{reply.body, reply.status};
  if (!reply.setCookie.empty()) answer.headers["Set-Cookie"] = reply.setCookie;
  return answer;
}

ScriptedServer::Reply ScriptedServer::Next(const std::string& endpoint) {
  // Single replies go before a standing one. The lookup may leave an empty queue behind, which
  // ChoosePatience has to allow for.
  if (std::deque<Reply>& queue = replies_[endpoint]; !queue.empty()) {
    const Reply reply = queue.front();
    queue.pop_front();
    return reply;
  }
  if (standing_.contains(endpoint)) return standing_[endpoint];
  ADD_FAILURE() << "no answer is scripted for " << endpoint;
  return {.status = 404};
}

// Frames wait less for the network while the next answer may be one that never comes.
void ScriptedServer::ChoosePatience() {
  constexpr std::chrono::milliseconds kShortPatience{500};
  const std::scoped_lock lock(mutex_);
  const bool willWithhold =
      std::ranges::any_of(replies_, [](auto& entry) { return !entry.second.empty() && entry.second[0].withheld; });
  const bool shortens = willWithhold || isWithholding_;
  // Stores the new state and stops here if it is the old one.
  if (shortens == std::exchange(hasShortened_, shortens)) return;
  platform::Http::Current().patience = shortens ? kShortPatience : kTestPatience;
}

void ScriptedServer::Script(std::string_view endpoint, Reply reply) {
  const std::scoped_lock lock(mutex_);
  if (reply.standing) {
    standing_[std::string(endpoint)] = std::move(reply);
  } else {
    replies_[std::string(endpoint)].push_back(std::move(reply));
  }
}

std::vector<ScriptedServer::Received> ScriptedServer::All() const {
  // Copies under the lock, as requests may arrive while the test reads.
  const std::scoped_lock lock(mutex_);
  return received_;
}

std::vector<std::string> ScriptedServer::Endpoints() const { return Select(All(), &Received::endpoint); }
