// GuardedServer: the HTTP server of the sandbox, which keeps a connection out of its threads until the connection's
// request headers are there, and gives them one deadline, however slowly they trickle in.
//
// The library would give each read a time-out of its own, so that a byte every few seconds keeps a thread for ever
// and a few dozen such clients stall every other one.
//
// A handler may also spoil its answer on purpose, by hand: the library's content providers, which could cut a body,
// never run in a server that does not listen through the library (they take it for one that is shutting down).
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include <httplib.h>

namespace sandbox {

class GuardedServer : public httplib::Server {
 public:
  // The time from a request's first byte to the end of its headers.
  static constexpr std::chrono::seconds kHeaderDeadline{5};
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

 private:
  void ServeConnection(int socket, std::string received);

  int listener_ = -1;
  // Written once, and never read empty, so that every wait that watches its reading end sees the stop.
  int stopPipe_[2] = {-1, -1};
};

}  // namespace sandbox
