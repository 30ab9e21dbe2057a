// ScriptedServer: a game server on loopback that answers what the test tells it to. Declare it after the World.
//
//   server.Answer<QuestOpenCmd>({.oepn_quest = {.quest_id = 7}});    // or Script<QuestOpenCmd>({json})
//   DataManager::DmQuest().RequestActionOpen(7);
//   ASSERT_TRUE(RunUntil(ScriptedServer::IsIdle));
//   EXPECT_EQ(server.Requests<QuestOpenCmd>().at(0).quest_id, 7);
//
// Each answer is used once, in order. A request for which nothing is scripted fails the test.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "net/typed_command.h"
#include "tests/support/engine/platform/local_server.h"
#include "tests/support/net/client_setup.h"

class ScriptedServer : public Tracked {
 public:
  struct Reply {
    std::string body = "{}";
    int status = 200;
    std::string setCookie;
    // Keeps the client waiting until it gives up.
    bool withheld = false;
    // Is used whenever no single answer is left.
    bool standing = false;
  };

  struct Received {
    std::string endpoint;
    std::string method;
    // The body of a POST or the query of a GET, and the JSON in it.
    std::string form;
    std::string json;
    std::map<std::string, std::string> headers;
  };

  // Whether the queue has run empty.
  static bool IsIdle();

  // A test that starts the game leaves it the queue of commands.
  explicit ScriptedServer(LeftToTheGame left = LeftToTheGame::kNothing);
  ~ScriptedServer();

  template <class Cmd>
  void Answer(const typename Cmd::ResponseType& response = {}) {
    Script<Cmd>({.body = ToJson(response)});
  }
  template <class Cmd>
  void AlwaysAnswer(const typename Cmd::ResponseType& response = {}) {
    Script<Cmd>({.body = ToJson(response), .standing = true});
  }
  template <class Cmd>
  void Refuse(ORVFW::Http::ActionTypeMask type, int id = 1) {
    const ORVFW::Http::ErrorCode error{.msg = "scripted error", .tit = "error", .typ = ToInt(type), .id = id};
    Script<Cmd>({.body = ToJson(ORVFW::Http::Response{.error_code = Share(error)})});
  }
  template <class Cmd>
  void Script(Reply reply) {
    Script(Cmd::Descriptor::kEndpoint.url, std::move(reply));
  }
  void Script(std::string_view endpoint, Reply reply);

  template <class Cmd>
  std::vector<typename Cmd::RequestType> Requests() const {
    std::vector<typename Cmd::RequestType> requests;
    for (const Received& received : All()) {
      if (received.endpoint != Cmd::Descriptor::kEndpoint.url) continue;
      requests.push_back(FromJson<typename Cmd::RequestType>(received.json));
    }
    return requests;
  }
  // In the order of arrival.
  std::vector<Received> All() const;
  std::vector<std::string> Endpoints() const;

  std::string RootUrl() const { return http_.Url("/"); }

 private:
  LocalServer::Answer Handle(const LocalServer::Request& request);
  Reply Next(const std::string& endpoint);
  void ChoosePatience();

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool isWithholding_ = false;
  // Whether the frames wait less because of this server: it changes the patience only when that changes, so that a
  // test that talks to another server (the real sandbox) keeps the patience it chose.
  bool hasShortened_ = false;
  // Set as the server goes: a withheld request that arrives only then is answered at once, or the server's thread,
  // which the end joins, would wait for ever.
  bool isClosing_ = false;
  std::map<std::string, std::deque<Reply>> replies_;
  std::map<std::string, Reply> standing_;
  std::vector<Received> received_;
  // Last, so that its threads have ended before the rest goes.
  LocalServer http_;
};
