#include "net/launcher/loopback_socket.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/error.h"

namespace DMMHelper {
namespace {

constexpr std::size_t kLongestDatagram = 65'507;

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

LoopbackSocket::LoopbackSocket(int port) : descriptor_(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  const sockaddr_in address = Loopback(port);
  if (bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    close(descriptor_);
    Fail("cannot open UDP port {}", port);
  }
}

LoopbackSocket::~LoopbackSocket() { close(descriptor_); }

void LoopbackSocket::Send(std::string_view bytes, int port) const {
  const sockaddr_in address = Loopback(port);
  sendto(descriptor_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
}

std::optional<LoopbackSocket::Datagram> LoopbackSocket::Receive() const {
  std::string buffer(kLongestDatagram, '\0');
  for (;;) {
    sockaddr_in sender{};
    socklen_t size = sizeof(sender);
    const ssize_t count =
        recvfrom(descriptor_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&sender), &size);
    if (count < 0) return std::nullopt;
    if (ntohl(sender.sin_addr.s_addr) == INADDR_LOOPBACK)
      return Datagram{buffer.substr(0, count), ntohs(sender.sin_port)};
  }
}

}  // namespace DMMHelper
