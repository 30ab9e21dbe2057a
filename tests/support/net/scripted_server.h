// ScriptedServer: a game server on loopback that answers what the test tells it to. Declare it after the World.
//
//   server.Answer<QuestOpenCmd>({.oepn_quest = {.quest_id = 7}});    // or the JSON text
//   DataManager::DmQuest().RequestActionOpen(7);
//   ASSERT_TRUE(RunUntil(ScriptedServer::IsIdle));
//   EXPECT_EQ(server.Requests<QuestOpenCmd>().at(0).quest_id, 7);
//
// Each answer is used once, in order. A request for which nothing is scripted fails the test.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "net/typed_command.h"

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

  ScriptedServer();
  ~ScriptedServer();

  template <class Cmd>
  void Answer(const typename Cmd::ResponseType& response = {}) {
    Answer<Cmd>(ToJson(response));
  }
  template <class Cmd>
  void Answer(std::same_as<std::string> auto json) {
    Script<Cmd>({.body = json});
  }
  template <class Cmd, std::size_t kSize>
  void Answer(const char (&json)[kSize]) {
    Script<Cmd>({.body = json});
  }
  template <class Cmd>
  void AlwaysAnswer(const typename Cmd::ResponseType& response = {}) {
    Script<Cmd>({.body = ToJson(response), .standing = true});
  }
  template <class Cmd>
  void Refuse(ORVFW::Http::ActionTypeMask type, int id = 1) {
    const ORVFW::Http::ErrorCode error{.msg = "scripted error", .tit = "error", .typ = ToInt(type), .id = id};
    Answer<Cmd>(ToJson(ORVFW::Http::Response{.error_code = Share(error)}));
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

  std::string RootUrl() const;

 private:
  struct Inner;
  std::unique_ptr<Inner> inner_;
};
