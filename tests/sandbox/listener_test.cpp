// The sandbox's socket, in a process of its own: clients that trickle a request or send too much of one do not hold up
// the others, and an answer spoiled on order is spoiled as its kind says, on any request of a kept-alive connection.
#include <chrono>
#include <functional>
#include <iostream>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/numbers.h"
#include "sandbox/process.h"
#include "tests/support/memory_bound.h"
#include "tests/support/temporary_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// More than the sandbox has threads.
constexpr int kTricklers = 40;
constexpr auto kTrickle = milliseconds(400);
// After the first bytes, once the sandbox has begun to read what the tricklers send.
constexpr std::size_t kStepsBeforeAPlayer = 1;
// What a request on loopback takes at most, in the slowest build.
constexpr auto kPrompt = std::chrono::seconds(2);
constexpr auto kSendPatience = std::chrono::seconds(2);
// Longer than any deadline that the sandbox gives a request's headers.
constexpr auto kLongestWait = std::chrono::seconds(20);
constexpr std::string_view kRequest = "GET /webconfig/index.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
// How a fault names kRequest.
constexpr std::string_view kRequested = "index.json";
// A request well on in a kept-alive connection.
constexpr int kKeptAliveRequests = 5;
// As long as a withheld answer is watched: shorter than the sandbox withholds it.
constexpr auto kWatched = std::chrono::seconds(1);

// What came of an answer.
struct Answer {
  std::string head;
  std::string body;
  std::optional<std::size_t> promised;
  // The sandbox hung up.
  bool hasEnded = false;

  bool IsWhole() const { return promised && body.size() >= *promised; }
};

// A loopback connection to the sandbox.
class Connection {
 public:
  // With a receive buffer of that size, or the system's.
  explicit Connection(const std::string& rootUrl, int receiveBuffer = 0)
      : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (receiveBuffer > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
    const std::size_t colon = rootUrl.rfind(':');
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(ParseInt(rootUrl.substr(colon + 1, rootUrl.size() - colon - 2)).value());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
      Fail("cannot connect to {}", rootUrl);
    }
    // A sandbox that has stopped reading fails a send rather than keeping the test.
    const timeval patience{.tv_sec = kSendPatience.count(), .tv_usec = 0};
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
  }
  Connection(const Connection&) = delete;
  ~Connection() { close(socket_); }

  // False once the sandbox has hung up.
  bool Send(std::string_view bytes) { return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0; }
  // As Send, but what does not fit into the socket now is dropped.
  bool Offer(std::string_view bytes) {
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) >= 0 || errno == EAGAIN;
  }

  // What comes within the time, until the sandbox hangs up or the first line of an answer is there.
  std::string Receive(Clock::duration time) {
    return Receive(time, [](const std::string& received) { return received.find("\r\n") != std::string::npos; });
  }

  // One answer: what comes within the time, until the sandbox hangs up or the body that the headers promise is there.
  Answer ReceiveAnswer(Clock::duration time) {
    Answer answer;
    const std::string received = Receive(time, [&](const std::string& so) {
      answer = Parse(so);
      return answer.IsWhole();
    });
    answer = Parse(received);
    answer.hasEnded = hasEnded_;
    pending_ = answer.IsWhole() ? received.substr(answer.head.size() + *answer.promised) : "";
    return answer;
  }

  // One answer with a body of that length, read without looking at it until it has all come.
  Answer ReceiveLongAnswer(std::size_t bodyLength, Clock::duration time) {
    const std::string received = Receive(time, [&](const std::string& so) {
      const std::size_t headEnd = so.find("\r\n\r\n");
      return headEnd != std::string::npos && so.size() >= headEnd + 4 + bodyLength;
    });
    return Parse(received);
  }

  bool HasEnded() const { return hasEnded_; }

  // Reads at most that many bytes, if any have come; false once the sandbox has hung up, even before the bytes that
  // came until then are read.
  bool Take(std::size_t most) {
    pollfd wanted{socket_, POLLIN | POLLRDHUP, 0};
    if (poll(&wanted, 1, 0) > 0 && (wanted.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) hasEnded_ = true;
    if (most > 0 && !hasEnded_) {
      std::string buffer(most, '\0');
      const ssize_t count = recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (count == 0 || (count < 0 && errno != EAGAIN)) hasEnded_ = true;
    }
    return !hasEnded_;
  }

 private:
  std::string Receive(Clock::duration time, const std::function<bool(const std::string&)>& isDone) {
    const auto end = Clock::now() + time;
    std::string received = std::exchange(pending_, "");
    while (!isDone(received) && Clock::now() < end) {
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

  static Answer Parse(const std::string& received) {
    constexpr std::string_view kHeadEnd = "\r\n\r\n";
    constexpr std::string_view kLength = "\r\nContent-Length: ";
    const std::size_t headEnd = received.find(kHeadEnd);
    if (headEnd == std::string::npos) return {.head = received};
    Answer answer{.head = received.substr(0, headEnd + kHeadEnd.size())};
    answer.body = received.substr(answer.head.size());
    if (const std::size_t named = answer.head.find(kLength); named != std::string::npos) {
      const std::size_t from = named + kLength.size();
      const std::optional<int> length = ParseInt(answer.head.substr(from, answer.head.find('\r', from) - from));
      if (length && *length >= 0) answer.promised = static_cast<std::size_t>(*length);
    }
    if (answer.IsWhole()) answer.body.resize(*answer.promised);
    return answer;
  }

  int socket_;
  bool hasEnded_ = false;
  // What came after the last answer.
  std::string pending_;
};

// Plays each case at once, each in a thread of its own: what these cases wait for is the sandbox's own deadlines, and
// each has a sandbox of its own.
template <class Case, std::size_t kCount, class Play>
void PlayAtOnce(const Case (&cases)[kCount], const Play& play) {
  std::vector<std::thread> playing;
  for (const Case& each : cases) {
    playing.emplace_back([&] {
      try {
        play(each);
      } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
      }
    });
  }
  for (std::thread& thread : playing) thread.join();
}

TEST(ListenerTest, ClientsThatTrickleARequestHoldUpNoOtherAndAreDroppedInTheEnd) {
  const struct {
    const char* what;
    // Sent at once; then `each` bytes of `trickled` each time.
    std::string opening;
    std::string_view trickled;
    std::size_t each = 1;
  } cases[] = {
      {"headers", "G", kRequest.substr(1)},
      {"a body", "POST /corvelsv/Login.do HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000\r\n\r\n", "param=00"},
      // Faster than any least rate: such a body holds a worker until the request's deadline.
      {"a long body, steadily",
       "POST /corvelsv/Login.do HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1048576\r\n\r\n", "x", 16384},
  };
  PlayAtOnce(cases, [](const auto& played) {
    const auto& [what, opening, trickled, each] = played;
    SCOPED_TRACE(what);
    const TemporaryFolder state;
    const sandbox::Process sandbox(state.Path(), {});
    std::vector<std::unique_ptr<Connection>> tricklers;
    for (int i = 0; i < kTricklers; ++i) {
      tricklers.push_back(std::make_unique<Connection>(sandbox.RootUrl()));
      tricklers.back()->Send(opening);
    }
    std::this_thread::sleep_for(kTrickle);

    // A byte now and then keeps each of them within any time-out of a single read. A player asks while they trickle.
    const auto start = Clock::now();
    std::size_t dropped = 0;
    std::optional<Connection> player;
    std::optional<Clock::time_point> asked;
    std::string answer;
    for (std::size_t sent = 0; dropped < tricklers.size() && Clock::now() - start < kLongestWait; ++sent) {
      if (sent == kStepsBeforeAPlayer) {
        player.emplace(sandbox.RootUrl());
        player->Send(kRequest);
        asked = Clock::now();
      }
      std::this_thread::sleep_for(kTrickle);
      if (player && answer.empty()) {
        answer = player->Receive(milliseconds(1));
        if (!answer.empty()) EXPECT_LT(Clock::now() - *asked, kPrompt) << "the player's answer came late";
      }
      dropped = 0;
      for (auto& trickler : tricklers) {
        const bool isOpen =
            !trickler->HasEnded() && trickler->Offer(std::string(each, trickled.at(sent % trickled.size())));
        dropped += isOpen && trickler->Receive(milliseconds(1)).empty() && !trickler->HasEnded() ? 0 : 1;
      }
    }
    if (player && answer.empty()) answer = player->Receive(kPrompt);
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(dropped, tricklers.size());
  });
}

// Clients that read their answers slowly or not at all, each in a table of its own: they hold up nobody, the slow
// ones are dropped once behind the answers' least rate, and the sandbox stops promptly whatever they do.
// The opening movie, the largest file that the sandbox serves.
constexpr std::string_view kMovie =
    "GET /AssetBundles/r1/pc/1/zh/assets/openingmovie_m.enc HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

TEST(ListenerTest, ClientsThatReadSlowlyHoldUpNoOtherAndAreDropped) {
  constexpr int kReaders = 30;
  constexpr int kSmallBuffer = 4096;
  const struct {
    const char* what;
    // Read every 100 ms.
    std::size_t each;
  } cases[] = {{"nothing", 0}, {"160 bytes at a time, 1.6 KiB a second", 160}};
  PlayAtOnce(cases, [&](const auto& played) {
    const auto& [what, each] = played;
    SCOPED_TRACE(what);
    const TemporaryFolder state;
    sandbox::Process sandbox(state.Path(), {});
    std::vector<std::unique_ptr<Connection>> readers;
    for (int i = 0; i < kReaders; ++i) {
      readers.push_back(std::make_unique<Connection>(sandbox.RootUrl(), kSmallBuffer));
      readers.back()->Send(kMovie);
    }
    const auto start = Clock::now();
    std::size_t dropped = 0;
    // Their least rate drops them once the little that the sockets hold is behind it: within half a minute.
    for (int step = 0; dropped < readers.size() && Clock::now() - start < 2 * kLongestWait; ++step) {
      std::this_thread::sleep_for(milliseconds(100));
      // A player asks meanwhile, on a connection of its own, and is answered at once.
      if (step % 10 == 5) {
        Connection player(sandbox.RootUrl());
        player.Send(kRequest);
        const auto asked = Clock::now();
        EXPECT_THAT(player.Receive(kPrompt), testing::StartsWith("HTTP/1.1 200")) << step;
        EXPECT_LT(Clock::now() - asked, kPrompt) << step;
      }
      dropped = 0;
      for (auto& reader : readers) dropped += reader->HasEnded() || !reader->Take(each) ? 1 : 0;
    }
    EXPECT_EQ(dropped, readers.size());
    std::cerr << fmt::format("{}: dropped after {} ms\n", what,
                             std::chrono::duration_cast<milliseconds>(Clock::now() - start).count());
  });

  // Stopped while they read, the sandbox ends within two seconds.
  const TemporaryFolder state;
  sandbox::Process sandbox(state.Path(), {});
  std::vector<std::unique_ptr<Connection>> readers;
  for (int i = 0; i < kReaders; ++i) {
    readers.push_back(std::make_unique<Connection>(sandbox.RootUrl(), kSmallBuffer));
    readers.back()->Send(kMovie);
  }
  std::this_thread::sleep_for(milliseconds(500));
  const auto stopping = Clock::now();
  EXPECT_TRUE(sandbox.Stop());
  EXPECT_LT(Clock::now() - stopping, std::chrono::seconds(2));
}

// However many download a file at once, the sandbox holds it once, and sends each of them the file as it is.
TEST(ListenerTest, ReadersOfAFileShareOneCopyOfIt) {
  constexpr int kReaders = 100;
  // The movie is 4.4 MiB: a copy for each reader would be 440 MiB.
  constexpr std::size_t kMostGrowth = std::size_t{48} << 20;
  const std::string movie = ReadFile(ProgramFolder() / "content/server/assets/assets/openingmovie_m.enc").value();
  const TemporaryFolder state;
  const sandbox::Process sandbox(state.Path(), {});
  for (int again = 0; again < 2; ++again) {
    Connection first(sandbox.RootUrl());
    first.Send(kMovie);
    const Answer answer = first.ReceiveLongAnswer(movie.size(), kLongestWait);
    ASSERT_TRUE(answer.IsWhole()) << again;
    EXPECT_TRUE(answer.body == movie) << again;
  }
  const std::size_t before = sandbox.ResidentBytes();
  std::vector<std::unique_ptr<Connection>> readers;
  for (int i = 0; i < kReaders; ++i) {
    readers.push_back(std::make_unique<Connection>(sandbox.RootUrl()));
    readers.back()->Send(kMovie);
  }
  // Before their least rate drops the readers that read nothing.
  std::size_t most = before;
  for (const auto end = Clock::now() + milliseconds(1500); Clock::now() < end;) {
    std::this_thread::sleep_for(milliseconds(50));
    most = std::max(most, sandbox.ResidentBytes());
  }
  std::cerr << fmt::format("{} readers of the movie: {} MiB more\n", kReaders, (most - before) >> 20);
  EXPECT_LT(most - before, MemoryBound(kMostGrowth));
  const Answer last = readers.back()->ReceiveLongAnswer(movie.size(), kLongestWait);
  ASSERT_TRUE(last.IsWhole());
  EXPECT_TRUE(last.body == movie);
}

// More idle connections than the sandbox keeps, opened again as they drop: the idlest make way, and a new player is
// answered, on one kept-alive connection for as many requests as it sends.
TEST(ListenerTest, IdleConnectionsKeepNoNewPlayerOutAndAKeptConnectionServesOn) {
  constexpr int kIdle = 700;
  constexpr int kRequests = 30;
  const TemporaryFolder state;
  const sandbox::Process sandbox(state.Path(), {});
  std::vector<std::unique_ptr<Connection>> idle;
  for (int i = 0; i < kIdle; ++i) idle.push_back(std::make_unique<Connection>(sandbox.RootUrl()));
  std::this_thread::sleep_for(milliseconds(200));
  for (auto& connection : idle) {
    if (!connection->Take(1)) connection = std::make_unique<Connection>(sandbox.RootUrl());
  }
  Connection player(sandbox.RootUrl());
  for (int request = 0; request < kRequests; ++request) {
    ASSERT_TRUE(player.Send(kRequest)) << request;
    const Answer answer = player.ReceiveAnswer(kPrompt);
    ASSERT_THAT(answer.head, testing::StartsWith("HTTP/1.1 200")) << request;
    EXPECT_TRUE(answer.IsWhole()) << request;
    EXPECT_THAT(answer.head, testing::Not(testing::HasSubstr("Connection: close"))) << request;
  }
}

TEST(ListenerTest, ABodyBeyondTheLimitIsRefusedHoweverItComes) {
  // More than the sandbox takes, in pieces of a mebibyte.
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  constexpr std::size_t kPieces = 96;
  // What the sandbox may take while it refuses: less than the body, more than the limit of 16 MiB.
  constexpr std::size_t kMostGrowth = std::size_t{40} << 20;
  const std::string head = "POST /corvelsv/Login.do HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  const std::string piece(kPiece, 'x');
  const struct {
    const char* how;
    std::string headers;
    std::string piece;
  } cases[] = {
      {"with a length", fmt::format("Content-Length: {}\r\n\r\n", kPiece * kPieces), piece},
      {"chunked", "Transfer-Encoding: chunked\r\n\r\n", fmt::format("{:x}\r\n{}\r\n", kPiece, piece)},
  };
  for (const auto& [how, headers, sentPiece] : cases) {
    SCOPED_TRACE(how);
    const TemporaryFolder state;
    const sandbox::Process sandbox(state.Path(), {});
    const std::size_t before = sandbox.PeakBytes();
    Connection uploader(sandbox.RootUrl());
    ASSERT_TRUE(uploader.Send(head + headers));
    std::string answer;
    for (std::size_t sent = 0; sent < kPieces && answer.empty() && uploader.Send(sentPiece); ++sent) {
      answer = uploader.Receive(milliseconds(1));
    }
    if (answer.empty()) uploader.Send("0\r\n\r\n");
    answer += uploader.Receive(kPrompt);
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 413"));
    EXPECT_LT(sandbox.PeakBytes(), before + MemoryBound(kMostGrowth));

    Connection player(sandbox.RootUrl());
    player.Send(kRequest);
    EXPECT_THAT(player.Receive(kPrompt), testing::StartsWith("HTTP/1.1 200"));
  }
}

TEST(ListenerTest, FaultsAreTakenOnlyBySandboxesStartedForTests) {
  const auto post = [](std::string_view path, std::string_view body) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", path, body.size(), body);
  };
  for (const bool isForTests : {false, true}) {
    SCOPED_TRACE(isForTests ? "for tests" : "for players");
    const TemporaryFolder state;
    const sandbox::Process sandbox(state.Path(),
                                   isForTests ? std::vector<std::string>{"--faults"} : std::vector<std::string>{});
    Connection controller(sandbox.RootUrl());
    // The notice control would put every player's start into maintenance.
    controller.Send(post("/control/notice", "maintenance"));
    EXPECT_THAT(controller.ReceiveAnswer(kPrompt).head,
                testing::StartsWith(isForTests ? "HTTP/1.1 200" : "HTTP/1.1 404"));
    controller.Send(post("/control/notice", "none"));
    controller.ReceiveAnswer(kPrompt);
    controller.Send(post("/control/fault", fmt::format("{} drop", kRequested)));
    EXPECT_THAT(controller.ReceiveAnswer(kPrompt).head,
                testing::StartsWith(isForTests ? "HTTP/1.1 200" : "HTTP/1.1 404"));
    Connection player(sandbox.RootUrl());
    player.Send(kRequest);
    EXPECT_EQ(player.ReceiveAnswer(kPrompt).IsWhole(), !isForTests);
  }
}

TEST(ListenerTest, EachFaultSpoilsItsAnswerAsItsKindSaysOnAnyRequestOfAConnection) {
  const TemporaryFolder state;
  const sandbox::Process sandbox(state.Path(), {"--faults"});
  const Answer whole = [&] {
    Connection plain(sandbox.RootUrl());
    plain.Send(kRequest);
    return plain.ReceiveAnswer(kPrompt);
  }();
  ASSERT_TRUE(whole.IsWhole());
  ASSERT_GT(whole.body.size(), 1u);

  struct Case {
    std::string kind;
    std::string status;
    // Of the body; empty for the whole one.
    std::optional<std::size_t> promised;
    testing::Matcher<std::string> body;
    bool isWhole;
    // Whether the sandbox hangs up after it, even when the connection could be kept alive.
    bool hangsUp;
  };
  const std::size_t size = whole.body.size();
  const std::string garbage = "<html>This is not the answer.</html>";
  const std::vector<Case> cases = {
      {"timeout", "HTTP/1.1 200", 1, "", false, false},
      {"drop", "HTTP/1.1 200", size, "", false, true},
      {"truncated", "HTTP/1.1 200", size, whole.body.substr(0, size / 2), false, true},
      {"http500", "HTTP/1.1 500", std::nullopt, "", true, false},
      {"garbage", "HTTP/1.1 200", garbage.size(), garbage, true, false},
      {"error 1", "HTTP/1.1 200", std::nullopt, testing::HasSubstr("\"error_code\""), true, false},
  };
  for (const int nth : {1, kKeptAliveRequests}) {
    for (const Case& expected : cases) {
      SCOPED_TRACE(fmt::format("{} on request {}", expected.kind, nth));
      Connection connection(sandbox.RootUrl());
      for (int i = 1; i < nth; ++i) {
        connection.Send(kRequest);
        ASSERT_EQ(connection.ReceiveAnswer(kPrompt).body, whole.body);
      }
      Connection control(sandbox.RootUrl());
      control.Send(fmt::format("POST /control/fault HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{} {}",
                               kRequested.size() + 1 + expected.kind.size(), kRequested, expected.kind));
      ASSERT_THAT(control.ReceiveAnswer(kPrompt).head, testing::StartsWith("HTTP/1.1 200"));

      connection.Send(kRequest);
      const auto start = Clock::now();
      const Answer spoiled = connection.ReceiveAnswer(expected.hangsUp || expected.isWhole ? kPrompt : kWatched);
      EXPECT_THAT(spoiled.head, testing::StartsWith(expected.status));
      if (expected.promised) EXPECT_EQ(spoiled.promised, expected.promised);
      EXPECT_THAT(spoiled.body, expected.body);
      EXPECT_EQ(spoiled.IsWhole(), expected.isWhole);
      if (expected.hangsUp) {
        EXPECT_TRUE(spoiled.hasEnded);
        EXPECT_LT(Clock::now() - start, kPrompt);
      } else if (!expected.isWhole) {
        // Held: neither the body nor a hang-up comes while the client waits.
        EXPECT_FALSE(spoiled.hasEnded);
        EXPECT_GE(Clock::now() - start, kWatched);
      } else if (nth < kKeptAliveRequests) {
        connection.Send(kRequest);
        EXPECT_EQ(connection.ReceiveAnswer(kPrompt).body, whole.body) << "the connection is kept alive";
      }
    }
  }
  Connection after(sandbox.RootUrl());
  after.Send(kRequest);
  EXPECT_EQ(after.ReceiveAnswer(kPrompt).body, whole.body) << "a withheld answer holds up no other";
}

}  // namespace
