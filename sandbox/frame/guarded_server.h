// GuardedServer: the HTTP server of the sandbox, which keeps a connection out of its threads until the connection's
// request headers are there, and gives them one deadline, however slowly they trickle in.
//
// The library would give each read a time-out of its own, so that a byte every few seconds keeps a thread for ever
// and a few dozen such clients stall every other one.
#pragma once

#include <chrono>
#include <string>

#include <httplib.h>

namespace sandbox {

class GuardedServer : public httplib::Server {
 public:
  // The time from a request's first byte to the end of its headers.
  static constexpr std::chrono::seconds kHeaderDeadline{5};

  // Listens on the address; port 0 is any free one. Gives the port, or throws when it cannot listen.
  int Bind(const std::string& host, int port);
  // Serves until the process ends.
  [[noreturn]] void Serve();

 private:
  void ServeConnection(int socket, std::string received);

  int listener_ = -1;
};

}  // namespace sandbox
