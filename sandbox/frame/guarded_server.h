// GuardedServer: the HTTP server of the sandbox, which keeps a connection out of its workers until its request has
// come, and gives the whole request, body included, a deadline and a least rate, however slowly it trickles in (see
// Arrival). A body too long to gather first is read by a worker of a few of their own, so that the others are kept for
// requests that came whole. Between its requests, a kept-alive connection waits outside the workers too.
//
// The library would give each read a time-out of its own, so that a byte every few seconds keeps a worker for ever
// and a few dozen such clients stall every other one.
//
// A handler may also spoil its answer on purpose, by hand: the library's content providers, which could cut a body,
// never run in a server that does not listen through the library (they take it for one that is shutting down).
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <httplib.h>

namespace sandbox {

struct WaitingConnection;

class GuardedServer : public httplib::Server {
 public:
  // How long a withheld answer waits for its client to hang up: longer than any client of ours waits for one.
  static constexpr std::chrono::seconds kLongestWithhold{60};

  // How a spoiled answer ends its connection.
  enum class Ending { kHangUp, kWhenTheClientHangsUp };

  GuardedServer();
  GuardedServer(const GuardedServer&) = delete;
  GuardedServer& operator=(const GuardedServer&) = delete;
  ~GuardedServer() override;

  // Listens on the address; port 0 is any free one. Gives the port, or throws when it cannot listen.
  int Bind(const std::string& host, int port);
  // Serves until Stop: then takes no more connections, lets each request that has come be answered, and returns.
  void Serve();
  // From any thread, also before Serve.
  void Stop();

  // From a handler: sends on the connection of its request the headers of an answer whose body has `promised` bytes,
  // then `body` alone, and ends the connection. The handler's own response is not sent. Throws outside a handler.
  static void SendSpoiled(std::string_view contentType, std::size_t promised, std::string_view body, Ending ending);
  // From a handler whose response has a provider of that length: the connection sends these bytes after the headers
  // as they are, however many others send them too, instead of keeping a copy. Throws outside a handler.
  static void ShareAnswer(std::shared_ptr<const std::string> bytes);

 private:
  // Answers the connection's request; the connection then waits for its next one, unless it ends.
  void ServeRequest(WaitingConnection connection, bool isStreamed);
  // From a worker: hands a kept-alive connection back to the loop that waits for requests.
  void GiveBack(WaitingConnection connection);
  // Into the loop's list, with what the workers have handed back since.
  void TakeBack(std::vector<WaitingConnection>& into);

  int listener_ = -1;
  // Wakes the loop when a connection is handed back.
  int wakeUp_ = -1;
  std::mutex givenBackMutex_;
  std::vector<WaitingConnection> givenBack_;
  // Written once, and never read empty, so that every wait that watches its reading end sees the stop.
  int stopPipe_[2] = {-1, -1};
};

}  // namespace sandbox
