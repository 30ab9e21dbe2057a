#include "sandbox/frame/guarded_server.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <list>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/error.h"

namespace sandbox {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A kept-alive connection occupies a thread, and the client downloads on several at once.
constexpr std::size_t kThreads = 32;
constexpr int kBacklog = 128;
// Connections whose headers have not come yet; more are turned away.
constexpr std::size_t kMostWaiting = 512;
// Longer headers are not a client of ours.
constexpr std::size_t kLongestHeaders = 16 * 1024;
constexpr std::string_view kHeadersEnd = "\r\n\r\n";
constexpr auto kReadTimeout = std::chrono::seconds(5);
constexpr auto kWriteTimeout = std::chrono::seconds(5);

int MillisecondsUntil(Clock::time_point end) {
  const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now()).count();
  return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

bool Waits(int socket, short events, int milliseconds) {
  pollfd wanted{socket, events, 0};
  return poll(&wanted, 1, milliseconds) > 0 && (wanted.revents & (events | POLLHUP | POLLERR)) != 0;
}

// Whether the socket can be read within the time, before the server stops.
bool WaitsUnlessStopped(int socket, int stopped, int milliseconds) {
  pollfd wanted[2] = {{socket, POLLIN, 0}, {stopped, POLLIN, 0}};
  return poll(wanted, 2, milliseconds) > 0 && wanted[1].revents == 0 &&
         (wanted[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

void Close(int socket) {
  shutdown(socket, SHUT_RDWR);
  close(socket);
}

// A connection as the library reads and writes it. It begins with the bytes that came before it was handed over, and
// ends a request's headers at their deadline.
class GuardedStream : public httplib::Stream {
 public:
  GuardedStream(int socket, std::string received, int stopped)
      : socket_(socket), stopped_(stopped), buffered_(std::move(received)) {}

  // Whether the next request begins within the time, before the server stops; it is then given its deadline.
  bool WaitForRequest(std::chrono::seconds time) {
    if (buffered_.empty() && !WaitsUnlessStopped(socket_, stopped_, static_cast<int>(milliseconds(time).count()))) {
      return false;
    }
    headersEnd_ = Clock::now() + GuardedServer::kHeaderDeadline;
    isInHeaders_ = true;
    window_ = 0;
    return true;
  }

  bool is_readable() const override { return !buffered_.empty() || Waits(socket_, POLLIN, ReadTime()); }

  bool is_writable() const override {
    if (!Waits(socket_, POLLOUT, static_cast<int>(milliseconds(kWriteTimeout).count()))) return false;
    // A client that has hung up makes the socket writable too.
    char next = 0;
    return recv(socket_, &next, 1, MSG_PEEK | MSG_DONTWAIT) != 0;
  }

  ssize_t read(char* ptr, std::size_t size) override {
    if (!buffered_.empty()) {
      const std::size_t count = std::min(size, buffered_.size());
      std::copy_n(buffered_.begin(), count, ptr);
      buffered_.erase(0, count);
      return Delivered(ptr, count);
    }
    if (!Waits(socket_, POLLIN, ReadTime())) return -1;
    const ssize_t count = recv(socket_, ptr, size, 0);
    return count > 0 ? Delivered(ptr, static_cast<std::size_t>(count)) : count;
  }

  ssize_t write(const char* ptr, std::size_t size) override {
    if (isSpent_ || !Waits(socket_, POLLOUT, static_cast<int>(milliseconds(kWriteTimeout).count()))) return -1;
    return send(socket_, ptr, size, MSG_NOSIGNAL);
  }

  // Sends the bytes as they stand, waits as the ending says, and lets nothing more through: the library's answer
  // that follows is lost, and the connection ends.
  void SendSpoiled(std::string_view bytes, GuardedServer::Ending ending) {
    for (ssize_t sent = 0; !bytes.empty() && sent >= 0; bytes.remove_prefix(static_cast<std::size_t>(sent))) {
      sent = write(bytes.data(), bytes.size());
    }
    if (ending == GuardedServer::Ending::kWhenTheClientHangsUp) AwaitHangUp();
    isSpent_ = true;
  }
  bool IsSpent() const { return isSpent_; }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(getsockname, ip, port); }
  socket_t socket() const override { return socket_; }

 private:
  // A read within the headers waits no longer than their deadline.
  int ReadTime() const {
    const auto perRead = Clock::now() + kReadTimeout;
    return MillisecondsUntil(isInHeaders_ ? std::min(perRead, headersEnd_) : perRead);
  }

  // Until the client hangs up, the longest withhold ends or the server stops. What it sends meanwhile is dropped
  // unread.
  void AwaitHangUp() const {
    const auto end = Clock::now() + GuardedServer::kLongestWithhold;
    for (char ignored[4096]; Clock::now() < end;) {
      pollfd wanted[2] = {{socket_, POLLIN, 0}, {stopped_, POLLIN, 0}};
      if (poll(wanted, 2, MillisecondsUntil(end)) <= 0) continue;
      if (wanted[1].revents != 0 || recv(socket_, ignored, sizeof(ignored), 0) <= 0) return;
    }
  }

  // Follows the bytes that the library takes, to see where the headers end.
  ssize_t Delivered(const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count && isInHeaders_; ++i) {
      window_ = bytes[i] == kHeadersEnd.at(window_ % 2) ? window_ + 1 : (bytes[i] == '\r' ? 1 : 0);
      isInHeaders_ = window_ < kHeadersEnd.size();
    }
    return static_cast<ssize_t>(count);
  }

  template <class Query>
  void AddressOf(Query query, std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    char text[INET_ADDRSTRLEN] = {};
    if (query(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      inet_ntop(AF_INET, &address.sin_addr, text, sizeof(text));
      port = ntohs(address.sin_port);
    }
    ip = text;
  }

  int socket_;
  int stopped_;
  std::string buffered_;
  Clock::time_point headersEnd_;
  bool isInHeaders_ = false;
  // How much of the end of the headers has been seen.
  std::size_t window_ = 0;
  bool isSpent_ = false;
};

// The connection whose request the thread's handler serves, for SendSpoiled: a handler is given no stream.
thread_local GuardedStream* tServed = nullptr;

// A connection whose first headers are still coming.
struct Waiting {
  int socket;
  Clock::time_point deadline;
  std::string received;
};

}  // namespace

GuardedServer::GuardedServer() {
  if (pipe2(stopPipe_, O_CLOEXEC) != 0) Fail("cannot make the server's stop pipe: {}", std::strerror(errno));
}

GuardedServer::~GuardedServer() {
  for (const int end : {listener_, stopPipe_[0], stopPipe_[1]}) {
    if (end >= 0) close(end);
  }
}

void GuardedServer::Stop() {
  const char stop = 1;
  [[maybe_unused]] const ssize_t written = write(stopPipe_[1], &stop, 1);
}

int GuardedServer::Bind(const std::string& host, int port) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  // Not the port sharing that the library would allow, which would let a second sandbox take half of the requests.
  const int on = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  socklen_t length = sizeof(address);
  if (listener_ < 0 || inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1 ||
      ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
      ::listen(listener_, kBacklog) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    Fail("cannot listen on {}:{}: {}", host, port, std::strerror(errno));
  }
  return ntohs(address.sin_port);
}

void GuardedServer::Serve() {
  httplib::ThreadPool threads(kThreads);
  std::list<Waiting> waiting;
  for (;;) {
    std::vector<pollfd> sockets{{stopPipe_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    Clock::time_point next = Clock::now() + kHeaderDeadline;
    for (const Waiting& connection : waiting) {
      sockets.push_back({connection.socket, POLLIN, 0});
      next = std::min(next, connection.deadline);
    }
    poll(sockets.data(), sockets.size(), MillisecondsUntil(next));
    if (sockets.front().revents != 0) break;

    auto polled = sockets.begin() + 2;
    for (auto connection = waiting.begin(); connection != waiting.end(); ++polled) {
      bool isDone = false;
      if (polled->revents != 0) {
        char buffer[4096];
        const ssize_t count = recv(connection->socket, buffer, sizeof(buffer), MSG_DONTWAIT);
        const std::size_t searchFrom =
            connection->received.size() - std::min<std::size_t>(connection->received.size(), 3);
        if (count > 0) connection->received.append(buffer, count);
        if (count > 0 && connection->received.find(kHeadersEnd, searchFrom) != std::string::npos) {
          fcntl(connection->socket, F_SETFL, fcntl(connection->socket, F_GETFL) & ~O_NONBLOCK);
          threads.enqueue([this, socket = connection->socket, received = std::move(connection->received)]() mutable {
            ServeConnection(socket, std::move(received));
          });
          isDone = true;
        } else if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR) ||
                   connection->received.size() > kLongestHeaders) {
          Close(connection->socket);
          isDone = true;
        }
      }
      if (!isDone && Clock::now() >= connection->deadline) {
        Close(connection->socket);
        isDone = true;
      }
      connection = isDone ? waiting.erase(connection) : std::next(connection);
    }

    for (;;) {
      const int accepted = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (accepted < 0) break;
      if (waiting.size() >= kMostWaiting) {
        Close(accepted);
        continue;
      }
      const int on = 1;
      setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
      waiting.push_back({accepted, Clock::now() + kHeaderDeadline, {}});
    }
  }
  for (const Waiting& connection : waiting) Close(connection.socket);
  close(std::exchange(listener_, -1));
  threads.shutdown();
}

void GuardedServer::ServeConnection(int socket, std::string received) {
  GuardedStream stream(socket, std::move(received), stopPipe_[0]);
  for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
    if (!stream.WaitForRequest(std::chrono::seconds(keep_alive_timeout_sec_))) break;
    bool isClosed = false;
    tServed = &stream;
    const bool isKept = process_request(stream, left == 1, isClosed, nullptr);
    tServed = nullptr;
    if (!isKept || isClosed || stream.IsSpent()) break;
  }
  Close(socket);
}

void GuardedServer::SendSpoiled(std::string_view contentType, std::size_t promised, std::string_view body,
                                Ending ending) {
  if (tServed == nullptr) Fail("a spoiled answer is sent only from a handler");
  tServed->SendSpoiled(fmt::format("HTTP/1.1 200 OK\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", contentType,
                                   promised, body.substr(0, promised)),
                       ending);
}

}  // namespace sandbox
