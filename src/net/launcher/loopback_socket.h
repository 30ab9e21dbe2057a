// LoopbackSocket: a UDP socket that never blocks and talks to this machine only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace DMMHelper {

class LoopbackSocket {
 public:
  static constexpr int kAnyPort = 0;

  struct Datagram {
    std::string bytes;
    int senderPort;
  };

  // Throws when the port is taken.
  explicit LoopbackSocket(int port);
  LoopbackSocket(const LoopbackSocket&) = delete;
  ~LoopbackSocket();

  void Send(std::string_view bytes, int port) const;
  // The next datagram that has come from 127.0.0.1.
  std::optional<Datagram> Receive() const;

 private:
  int descriptor_;
};

}  // namespace DMMHelper
