// The sandbox's socket, in a process of its own: clients that trickle their headers do not hold up the others.
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/numbers.h"
#include "sandbox/process.h"
#include "tests/support/temporary_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// More than the sandbox has threads.
constexpr int kTricklers = 40;
constexpr auto kTrickle = milliseconds(400);
// What a request on loopback takes at most, in the slowest build.
constexpr auto kPrompt = std::chrono::seconds(2);
// Longer than any deadline that the sandbox gives a request's headers.
constexpr auto kLongestWait = std::chrono::seconds(20);
constexpr std::string_view kRequest = "GET /webconfig/index.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// A loopback connection to the sandbox.
class Connection {
 public:
  explicit Connection(const std::string& rootUrl) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const std::size_t colon = rootUrl.rfind(':');
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(ParseInt(rootUrl.substr(colon + 1, rootUrl.size() - colon - 2)).value());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
      Fail("cannot connect to {}", rootUrl);
    }
  }
  Connection(const Connection&) = delete;
  ~Connection() { close(socket_); }

  // False once the sandbox has hung up.
  bool Send(std::string_view bytes) { return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0; }

  // What comes within the time, until the sandbox hangs up or the first line of an answer is there.
  std::string Receive(Clock::duration time) {
    const auto end = Clock::now() + time;
    std::string received;
    while (received.find("\r\n") == std::string::npos && Clock::now() < end) {
      pollfd wanted{socket_, POLLIN, 0};
      const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now()).count();
      if (poll(&wanted, 1, static_cast<int>(std::max<std::int64_t>(left, 1))) <= 0) continue;
      char buffer[256];
      const ssize_t count = recv(socket_, buffer, sizeof(buffer), 0);
      if (count <= 0) {
        hasEnded_ = true;
        break;
      }
      received.append(buffer, count);
    }
    return received;
  }
  bool HasEnded() const { return hasEnded_; }

 private:
  int socket_;
  bool hasEnded_ = false;
};

TEST(ListenerTest, ClientsThatTrickleTheirHeadersHoldUpNoOtherAndAreDroppedInTheEnd) {
  const TemporaryFolder state;
  const sandbox::Process sandbox(state.Path(), {});
  std::vector<std::unique_ptr<Connection>> tricklers;
  for (int i = 0; i < kTricklers; ++i) {
    tricklers.push_back(std::make_unique<Connection>(sandbox.RootUrl()));
    tricklers.back()->Send("G");
  }
  std::this_thread::sleep_for(kTrickle);

  // A byte now and then keeps each of them within any time-out of a single read.
  const auto start = Clock::now();
  std::size_t dropped = 0;
  bool answeredPromptly = false;
  for (std::size_t sent = 0; dropped < tricklers.size() && Clock::now() - start < kLongestWait; ++sent) {
    if (!answeredPromptly) {
      Connection player(sandbox.RootUrl());
      player.Send(kRequest);
      EXPECT_THAT(player.Receive(kPrompt), testing::StartsWith("HTTP/1.1 200")) << "while trickled for " << sent;
      answeredPromptly = true;
    }
    std::this_thread::sleep_for(kTrickle);
    dropped = 0;
    for (auto& trickler : tricklers) {
      const bool isOpen = !trickler->HasEnded() && trickler->Send(std::string(1, kRequest.at(1 + sent % 8)));
      dropped += isOpen && trickler->Receive(milliseconds(1)).empty() && !trickler->HasEnded() ? 0 : 1;
    }
  }
  EXPECT_EQ(dropped, tricklers.size());
}

}  // namespace
