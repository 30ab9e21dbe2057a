#include "sandbox/frame/guarded_server.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "sandbox/frame/arrival.h"

namespace sandbox {

// A connection between two of its requests, or whose request is still coming.
struct WaitingConnection {
  int socket = -1;
  std::string received;
  // Of the request that has begun to come; none before its first byte.
  std::optional<Arrival> arrival;
  std::optional<std::size_t> headersLength;
  BodyShape shape;
  // Until when it may wait for the first byte of its next request.
  SteadyClock::time_point idleUntil;
  // When it last sent or took a byte, or came: the idlest is closed first when there are too many.
  SteadyClock::time_point lastActive;
  // The answer that is going out, and how much of it has gone; the connection reads again once it all has. A shared
  // body follows it as it stands.
  std::string answer;
  std::shared_ptr<const std::string> sharedBody;
  std::size_t sent = 0;
  SteadyClock::time_point answerStart;
  bool endsAfterAnswer = false;
};

namespace {

using Clock = SteadyClock;
using std::chrono::milliseconds;

// Most requests come whole, and a handler answers one at a time: the workers stand by for the downloads on several
// connections at once, and for answers that are withheld on order.
constexpr std::size_t kWholeWorkers = 24;
// Those that read a body while it comes, each until the request's deadline at most.
constexpr std::size_t kStreamingWorkers = 8;
constexpr int kBacklog = 128;
// Connections outside the workers; more are turned away.
constexpr std::size_t kMostWaiting = 512;
constexpr std::size_t kArrivalsATurn = 64;
// The loop polls the listener, its wake-up and the stop before the connections.
constexpr std::size_t kFirstConnection = 3;
// Longer headers are not a client of ours.
constexpr std::size_t kLongestHeaders = 16 * 1024;
constexpr std::size_t kReceived = 16 * 1024;
// A chunked body takes more bytes than it holds; a body that takes more than this many for each byte of the longest
// request is cut before it is read whole.
constexpr std::size_t kMostFraming = 2;
// What the system holds of an answer that its client has not read: small, so that what has gone is near what the
// client took, and an answer's least rate tells a slow reader.
constexpr int kSendBuffer = 64 * 1024;
// How long the answers that are going out may take once the server stops.
constexpr auto kLastAnswers = std::chrono::seconds(1);

int MillisecondsUntil(Clock::time_point end) {
  const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now()).count();
  return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

// Whether the socket is ready before the time is up or the server stops.
bool Waits(int socket, short events, Clock::time_point until, int stopped) {
  for (;;) {
    pollfd wanted[2] = {{socket, events, 0}, {stopped, POLLIN, 0}};
    const int ready = poll(wanted, 2, MillisecondsUntil(until));
    if (ready < 0 && errno == EINTR) continue;
    return ready > 0 && wanted[1].revents == 0 && (wanted[0].revents & (events | POLLHUP | POLLERR)) != 0;
  }
}

void Close(int socket) {
  shutdown(socket, SHUT_RDWR);
  close(socket);
}

// For a client that is dropped: what it has not read goes with the connection, which it learns of at once.
void Abort(int socket) {
  const linger now{.l_onoff = 1, .l_linger = 0};
  setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof(now));
  close(socket);
}

// The connection's request as the library reads it, and its answer as the library writes it. It begins with the bytes
// that came before it was handed over, and reads the rest of the request no later than the request's deadline, nor
// more than a body as long as `longestBody`. The answer to a request that came whole is kept, for the loop to send
// however slowly its client reads; one to a request whose body is read while it comes goes out at once (its "100
// Continue" first), at the answers' least rate.
class GuardedStream : public httplib::Stream {
 public:
  enum class Answer { kKept, kSent };

  GuardedStream(int socket, int stopped, std::string received, Arrival arrival, std::size_t longestBody, Answer answer)
      : socket_(socket),
        stopped_(stopped),
        buffered_(std::move(received)),
        arrival_(arrival),
        longestBody_(longestBody),
        isKept_(answer == Answer::kKept) {}

  bool is_readable() const override {
    return !buffered_.empty() || Waits(socket_, POLLIN, DeadlineOf(arrival_), stopped_);
  }

  bool is_writable() const override {
    if (isKept_) return !isSpent_;
    if (!Waits(socket_, POLLOUT, AnswerDeadline(), stopped_)) return false;
    // A client that has hung up makes the socket writable too.
    char next = 0;
    return recv(socket_, &next, 1, MSG_PEEK | MSG_DONTWAIT) != 0;
  }

  ssize_t read(char* ptr, std::size_t size) override {
    if (!buffered_.empty()) {
      const std::size_t count = std::min(size, buffered_.size());
      std::copy_n(buffered_.begin(), count, ptr);
      buffered_.erase(0, count);
      return static_cast<ssize_t>(count);
    }
    if (arrival_.bodyBytes >= longestBody_ || !Waits(socket_, POLLIN, DeadlineOf(arrival_), stopped_)) {
      isCut_ = true;
      return -1;
    }
    const ssize_t count = recv(socket_, ptr, std::min(size, longestBody_ - arrival_.bodyBytes), 0);
    if (count > 0) arrival_.bodyBytes += static_cast<std::size_t>(count);
    return count;
  }

  ssize_t write(const char* ptr, std::size_t size) override {
    if (isSpent_) return -1;
    if (isKept_) {
      kept_.append(ptr, size);
      return static_cast<ssize_t>(size);
    }
    return SendNow(ptr, size);
  }

  void Share(std::shared_ptr<const std::string> bytes) { shared_ = std::move(bytes); }

  // Sends the bytes as they stand, waits as the ending says, and lets nothing more through: the library's answer
  // that follows is lost, and the connection ends.
  void SendSpoiled(std::string_view bytes, GuardedServer::Ending ending) {
    for (ssize_t sent = 0; !bytes.empty() && sent >= 0; bytes.remove_prefix(static_cast<std::size_t>(sent))) {
      sent = SendNow(bytes.data(), bytes.size());
    }
    if (ending == GuardedServer::Ending::kWhenTheClientHangsUp) AwaitHangUp();
    isSpent_ = true;
  }
  // Whether the connection can carry no further request: its answer was spoiled, or its request came too slowly or
  // too long.
  bool IsSpent() const { return isSpent_ || isCut_; }
  // What came after the request.
  std::string TakeRest() { return std::move(buffered_); }
  // The answer, when it was kept: what was written, then the shared bytes written after it.
  std::string TakeAnswer() { return std::move(kept_); }
  // The body that follows the answer's headers as it stands: the library writes the headers of an answer whose body
  // a provider gives, and the body only while it listens itself, which this server does instead.
  std::shared_ptr<const std::string> TakeShared() { return std::move(shared_); }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(getsockname, ip, port); }
  socket_t socket() const override { return socket_; }

 private:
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

  Clock::time_point AnswerDeadline() const {
    if (!answerStart_) answerStart_ = Clock::now();
    return AnswerDeadlineOf(*answerStart_, sent_);
  }

  ssize_t SendNow(const char* ptr, std::size_t size) {
    if (!Waits(socket_, POLLOUT, AnswerDeadline(), stopped_)) return -1;
    const ssize_t count = send(socket_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (count > 0) sent_ += static_cast<std::size_t>(count);
    return count < 0 && errno == EAGAIN ? 0 : count;
  }

  int socket_;
  int stopped_;
  std::string buffered_;
  Arrival arrival_;
  std::size_t longestBody_;
  bool isKept_;
  std::string kept_;
  std::shared_ptr<const std::string> shared_;
  std::size_t sent_ = 0;
  mutable std::optional<Clock::time_point> answerStart_;
  bool isSpent_ = false;
  bool isCut_ = false;
};

// The connection whose request the thread's handler serves, for SendSpoiled: a handler is given no stream.
thread_local GuardedStream* tServed = nullptr;

// What the loop does with a connection: it ends once its last answer has gone, or is dropped.
enum class Step { kWait, kEnd, kDrop, kServeWhole, kServeStreamed };

// Sends what the socket takes of the answer; then, once it has all gone, the connection waits for its next request.
Step SendAnswer(WaitingConnection& connection, bool isWritable, Clock::time_point now, std::chrono::seconds keepAlive) {
  const std::string_view body = connection.sharedBody ? std::string_view(*connection.sharedBody) : "";
  const std::size_t whole = connection.answer.size() + body.size();
  if (isWritable) {
    const bool isInHead = connection.sent < connection.answer.size();
    const std::string_view rest = isInHead ? std::string_view(connection.answer).substr(connection.sent)
                                           : body.substr(connection.sent - connection.answer.size());
    const ssize_t count = send(connection.socket, rest.data(), rest.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (count < 0 && errno != EAGAIN && errno != EINTR) return Step::kDrop;
    if (count > 0) {
      connection.sent += static_cast<std::size_t>(count);
      connection.lastActive = now;
    }
  }
  if (connection.sent < whole) {
    return now >= AnswerDeadlineOf(connection.answerStart, connection.sent) ? Step::kDrop : Step::kWait;
  }
  if (connection.endsAfterAnswer) return Step::kEnd;
  std::string().swap(connection.answer);
  connection.sharedBody.reset();
  connection.sent = 0;
  connection.idleUntil = now + keepAlive;
  return Step::kWait;
}

// Takes what has come on the connection, and tells what comes next.
Step Advance(WaitingConnection& connection, bool isReadable, Clock::time_point now) {
  if (isReadable) {
    char buffer[kReceived];
    const ssize_t count = recv(connection.socket, buffer, sizeof(buffer), MSG_DONTWAIT);
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) return Step::kDrop;
    if (count > 0) {
      connection.received.append(buffer, count);
      connection.lastActive = now;
    }
  }
  if (!connection.arrival) {
    if (connection.received.empty()) return now >= connection.idleUntil ? Step::kDrop : Step::kWait;
    connection.arrival = Arrival{.firstByte = now};
  }
  Arrival& arrival = *connection.arrival;
  if (!connection.headersLength) {
    connection.headersLength = HeadersLength(connection.received);
    if (connection.headersLength) {
      arrival.headersEnd = now;
      connection.shape = ShapeOf(std::string_view(connection.received).substr(0, *connection.headersLength));
    } else if (connection.received.size() > kLongestHeaders) {
      return Step::kDrop;
    }
  }
  if (connection.headersLength) {
    arrival.bodyBytes = connection.received.size() - *connection.headersLength;
    switch (ReadinessOf(connection.shape, arrival.bodyBytes)) {
      case Readiness::kWhole:
        return Step::kServeWhole;
      case Readiness::kStreamed:
        return Step::kServeStreamed;
      case Readiness::kGathering:
        break;
    }
  }
  return now >= DeadlineOf(arrival) ? Step::kDrop : Step::kWait;
}

bool IsAnswering(const WaitingConnection& connection) { return !connection.answer.empty(); }

Clock::time_point WaitsUntil(const WaitingConnection& connection) {
  if (IsAnswering(connection)) return AnswerDeadlineOf(connection.answerStart, connection.sent);
  return connection.arrival ? DeadlineOf(*connection.arrival) : connection.idleUntil;
}

// When too many wait: the one that has been idle longest, the one that sent or took nothing for the longest time.
void CloseIdlest(std::vector<WaitingConnection>& waiting) {
  const auto idlest = std::ranges::min_element(waiting, {}, [](const WaitingConnection& connection) {
    // A connection between its requests, or one that has come and sent nothing yet, is idle before one whose request
    // or answer is on its way.
    const bool isBusy = (connection.arrival.has_value() && !connection.received.empty()) || IsAnswering(connection);
    return std::pair(isBusy, connection.lastActive);
  });
  if (idlest == waiting.end()) return;
  Close(idlest->socket);
  waiting.erase(idlest);
}

}  // namespace

GuardedServer::GuardedServer() : wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (wakeUp_ < 0) Fail("cannot make the server's wake-up: {}", std::strerror(errno));
  if (pipe2(stopPipe_, O_CLOEXEC) != 0) Fail("cannot make the server's stop pipe: {}", std::strerror(errno));
}

GuardedServer::~GuardedServer() {
  for (const int end : {listener_, wakeUp_, stopPipe_[0], stopPipe_[1]}) {
    if (end >= 0) close(end);
  }
}

void GuardedServer::Stop() {
  const char stop = 1;
  [[maybe_unused]] const ssize_t written = ::write(stopPipe_[1], &stop, 1);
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
  httplib::ThreadPool whole(kWholeWorkers);
  httplib::ThreadPool streamed(kStreamingWorkers);
  std::vector<WaitingConnection> waiting;
  const std::chrono::seconds keepAlive(keep_alive_timeout_sec_);
  // Those handed back may hold the next request already, or an answer to send; they are looked at as if they had
  // been ready.
  const auto advance = [&](std::vector<pollfd>& sockets, std::size_t polled) {
    std::vector<WaitingConnection> still;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
      WaitingConnection& connection = waiting[i];
      const bool wasPolled = i < polled;
      const bool isReady = wasPolled && sockets[i + kFirstConnection].revents != 0;
      const Clock::time_point now = Clock::now();
      const bool wasAnswering = IsAnswering(connection);
      Step step = wasAnswering ? SendAnswer(connection, isReady || !wasPolled, now, keepAlive) : Step::kWait;
      // A connection whose answer has gone may hold its next request already.
      if (step == Step::kWait && !IsAnswering(connection)) step = Advance(connection, isReady && !wasAnswering, now);
      switch (step) {
        case Step::kWait:
          still.push_back(std::move(connection));
          break;
        case Step::kEnd:
          Close(connection.socket);
          break;
        case Step::kDrop:
          Abort(connection.socket);
          break;
        case Step::kServeWhole:
          whole.enqueue([this, connection]() mutable { ServeRequest(std::move(connection), false); });
          break;
        case Step::kServeStreamed:
          streamed.enqueue([this, connection]() mutable { ServeRequest(std::move(connection), true); });
          break;
      }
    }
    waiting = std::move(still);
  };
  const auto pollAll = [&](Clock::time_point until, std::vector<pollfd>& sockets) {
    sockets = {{listener_, POLLIN, 0}, {wakeUp_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    Clock::time_point next = until;
    for (const WaitingConnection& connection : waiting) {
      sockets.push_back({connection.socket, static_cast<short>(IsAnswering(connection) ? POLLOUT : POLLIN), 0});
      next = std::min(next, WaitsUntil(connection));
    }
    poll(sockets.data(), sockets.size(), MillisecondsUntil(next));
  };

  std::vector<pollfd> sockets;
  for (;;) {
    pollAll(Clock::now() + kHeaderDeadline, sockets);
    if (sockets[2].revents != 0) break;
    const std::size_t polled = waiting.size();
    if (sockets[1].revents != 0) TakeBack(waiting);
    advance(sockets, polled);

    // A few at a turn, so that what the arrivals have sent is read before others come to make them go: a flood of
    // new connections that send nothing then closes its own first, never a player whose request has come.
    for (std::size_t taken = 0; taken < kArrivalsATurn; ++taken) {
      const int accepted = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (accepted < 0) {
        // Out of descriptors: the idlest connection makes room, and the arrival is taken at the next turn.
        if ((errno == EMFILE || errno == ENFILE) && !waiting.empty()) CloseIdlest(waiting);
        break;
      }
      if (waiting.size() >= kMostWaiting) CloseIdlest(waiting);
      const int on = 1;
      setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
      setsockopt(accepted, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof(kSendBuffer));
      // The first request's headers have their deadline from the connection on.
      const Clock::time_point now = Clock::now();
      waiting.push_back({.socket = accepted, .arrival = Arrival{.firstByte = now}, .lastActive = now});
    }
  }
  // The requests that have come are answered, and their answers have a moment to go out; a connection that waits for
  // its next request, or hands itself back meanwhile, ends.
  close(std::exchange(listener_, -1));
  whole.shutdown();
  streamed.shutdown();
  TakeBack(waiting);
  std::erase_if(waiting, [](const WaitingConnection& connection) {
    if (IsAnswering(connection)) return false;
    Close(connection.socket);
    return true;
  });
  const Clock::time_point last = Clock::now() + kLastAnswers;
  while (!waiting.empty() && Clock::now() < last) {
    std::vector<pollfd> answering;
    for (const WaitingConnection& connection : waiting) answering.push_back({connection.socket, POLLOUT, 0});
    poll(answering.data(), answering.size(), MillisecondsUntil(last));
    std::vector<WaitingConnection> still;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
      WaitingConnection& connection = waiting[i];
      connection.endsAfterAnswer = true;
      const Step step = SendAnswer(connection, answering[i].revents != 0, Clock::now(), keepAlive);
      if (step == Step::kWait) {
        still.push_back(std::move(connection));
      } else {
        (step == Step::kEnd ? Close : Abort)(connection.socket);
      }
    }
    waiting = std::move(still);
  }
  for (const WaitingConnection& connection : waiting) Abort(connection.socket);
}

void GuardedServer::ServeRequest(WaitingConnection connection, bool isStreamed) {
  // What is left of a body that came while it was read is not looked for: the connection ends after its answer. A
  // kept-alive connection otherwise serves as many requests as its client sends.
  const bool isLast = isStreamed;
  GuardedStream stream(connection.socket, stopPipe_[0], std::move(connection.received), *connection.arrival,
                       kMostFraming * payload_max_length_,
                       isStreamed ? GuardedStream::Answer::kSent : GuardedStream::Answer::kKept);
  bool isClosed = false;
  tServed = &stream;
  const bool isKept = process_request(stream, isLast, isClosed, nullptr);
  tServed = nullptr;
  std::string answer = stream.TakeAnswer();
  std::shared_ptr<const std::string> sharedBody = stream.TakeShared();
  if (stream.IsSpent() || (isStreamed && isClosed)) {
    Close(connection.socket);
    return;
  }
  // A request or an answer that came or went too slowly.
  if (isStreamed && !isKept) {
    Abort(connection.socket);
    return;
  }
  const Clock::time_point now = Clock::now();
  if (answer.empty() && (!isKept || isClosed || isLast)) {
    Close(connection.socket);
    return;
  }
  GiveBack({.socket = connection.socket,
            .received = stream.TakeRest(),
            .idleUntil = now + std::chrono::seconds(keep_alive_timeout_sec_),
            .lastActive = now,
            .answer = std::move(answer),
            .sharedBody = std::move(sharedBody),
            .answerStart = now,
            .endsAfterAnswer = !isKept || isClosed || isLast});
}

void GuardedServer::GiveBack(WaitingConnection connection) {
  {
    const std::scoped_lock lock(givenBackMutex_);
    givenBack_.push_back(std::move(connection));
  }
  const std::uint64_t one = 1;
  if (::write(wakeUp_, &one, sizeof(one)) < 0 && errno != EAGAIN) Fail("cannot wake the server up");
}

void GuardedServer::TakeBack(std::vector<WaitingConnection>& into) {
  std::uint64_t count = 0;
  if (::read(wakeUp_, &count, sizeof(count)) < 0 && errno != EAGAIN) Fail("cannot read the server's wake-up");
  const std::scoped_lock lock(givenBackMutex_);
  std::ranges::move(givenBack_, std::back_inserter(into));
  givenBack_.clear();
}

void GuardedServer::ShareAnswer(std::shared_ptr<const std::string> bytes) {
  if (tServed == nullptr) Fail("a shared answer is written only from a handler");
  tServed->Share(std::move(bytes));
}

void GuardedServer::SendSpoiled(std::string_view contentType, std::size_t promised, std::string_view body,
                                Ending ending) {
  if (tServed == nullptr) Fail("a spoiled answer is sent only from a handler");
  tServed->SendSpoiled(fmt::format("HTTP/1.1 200 OK\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", contentType,
                                   promised, body.substr(0, promised)),
                       ending);
}

}  // namespace sandbox
