#include "tests/support/net/scripted_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/base/collections.h"
#include "engine/platform/http.h"
#include "engine/scene/world.h"
#include "net/manager.h"
#include "sandbox/frame/unscramble.h"
#include "tests/support/net/client_setup.h"

using namespace std::chrono_literals;

struct ScriptedServer::Inner {
  void Handle(const httplib::Request& request, const std::string& form, httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    const std::string endpoint = request.path.substr(1);
    received.push_back({endpoint, request.method, form,
                        sandbox::Unscramble(form).value_or(form),
                        {request.headers.begin(), request.headers.end()}});
    const Reply reply = Next(endpoint);
    response.status = reply.status;
    if (!reply.setCookie.empty()) response.set_header("Set-Cookie", reply.setCookie);
    if (!reply.withheld) return response.set_content(reply.body, "application/octet-stream");
    response.set_content_provider(1, "application/octet-stream", [this](auto, auto, httplib::DataSink& sink) {
      while (!stopping && sink.is_writable()) std::this_thread::sleep_for(1ms);
      return false;
    });
  }

  Reply Next(const std::string& endpoint) {
    if (std::deque<Reply>& queue = replies[endpoint]; !queue.empty()) {
      const Reply reply = queue.front();
      queue.pop_front();
      isWithholding = reply.withheld;
      return reply;
    }
    isWithholding = false;
    if (standing.contains(endpoint)) return standing[endpoint];
    ADD_FAILURE() << "no answer is scripted for " << endpoint;
    return {.status = 404};
  }

  // Frames wait less for the network while the next answer may be one that never comes.
  void ChoosePatience() {
    const std::scoped_lock lock(mutex);
    const bool willWithhold =
        std::ranges::any_of(replies, [](auto& entry) { return !entry.second.empty() && entry.second[0].withheld; });
    platform::Http::Current().patience = willWithhold || isWithholding ? 500ms : kTestPatience;
  }

  httplib::Server http;
  std::thread thread;
  int port = 0;
  std::atomic<bool> stopping = false;
  bool isWithholding = false;
  std::mutex mutex;
  std::map<std::string, std::deque<Reply>> replies;
  std::map<std::string, Reply> standing;
  std::vector<Received> received;
};

bool ScriptedServer::IsIdle() { return !ORVFW::Http::Manager::IsCmdProcessing(); }

ScriptedServer::ScriptedServer() : inner_(std::make_unique<Inner>()) {
  httplib::Server& http = inner_->http;
  http.new_task_queue = [] { return new httplib::ThreadPool(2); };
  http.set_tcp_nodelay(true);
  // Stopping would wait for a connection that is kept alive.
  http.set_keep_alive_max_count(1);
  http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    inner_->Handle(request, request.target.substr(request.target.find('?') + 1), response);
  });
  http.Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
    std::string body;
    read([&](const char* data, std::size_t size) { return !body.append(data, size).empty(); });
    inner_->Handle(request, body, response);
  });
  inner_->port = http.bind_to_any_port("127.0.0.1");
  if (inner_->port < 0) Fail("the scripted server found no port");
  inner_->thread = std::thread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();

  SetUpServerClient(RootUrl());
  World::Current().On(FramePhase::kEndOfFrame).Add(this, [this] { inner_->ChoosePatience(); });
}

ScriptedServer::~ScriptedServer() {
  inner_->stopping = true;
  inner_->http.stop();
  inner_->thread.join();
}

void ScriptedServer::Script(std::string_view endpoint, Reply reply) {
  const std::scoped_lock lock(inner_->mutex);
  if (reply.standing) {
    inner_->standing[std::string(endpoint)] = std::move(reply);
  } else {
    inner_->replies[std::string(endpoint)].push_back(std::move(reply));
  }
}

std::vector<ScriptedServer::Received> ScriptedServer::All() const {
  const std::scoped_lock lock(inner_->mutex);
  return inner_->received;
}

std::vector<std::string> ScriptedServer::Endpoints() const { return Select(All(), &Received::endpoint); }

std::string ScriptedServer::RootUrl() const { return fmt::format("http://127.0.0.1:{}/", inner_->port); }
