// The sandbox's players as a process of its own serves them: one player's request held long in its work (the fault
// `slow`) holds up no other player, and a crowd of idle connections, each opened again as soon as it is dropped, keeps
// no new player out.
//
// The crowd at the size of the issue that it mends, by hand:
//   test-sandbox --gtest_also_run_disabled_tests --gtest_filter='PlayersApartTest.DISABLED_*'
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/clock.h"
#include "engine/base/scope_guard.h"
#include "net/protocol/account.h"
#include "net/protocol/home.h"
#include "net/protocol/tree_house.h"
#include "sandbox/process.h"
#include "sandbox/state/account_store.h"
#include "sandbox/state/database.h"
#include "tests/sandbox/sandbox_test.h"
#include "tests/support/memory_bound.h"
#include "tests/support/sandbox_client.h"

namespace sandbox {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// What a request on loopback takes at most, in the slowest build.
constexpr auto kPrompt = seconds(2);
// How much longer the fault `slow` holds a command's accounts.
constexpr auto kSlowWork = seconds(3);
// Until the held request has surely come in.
constexpr auto kSettling = milliseconds(500);

// What a request on loopback may take before a client of these tests gives up.
constexpr auto kPatience = seconds(10);

bool Register(SandboxClient& player) { return player.Send<RegistAccountDescriptor>().IsAnswered(); }
Sent<LoginResponse> Login(SandboxClient& player) {
  return player.Send<LoginDescriptor>({.uuid = player.me.uuid, .secure_id = player.SecureId()});
}

bool Arm(const std::string& rootUrl, std::string_view order) {
  httplib::Client control(rootUrl.substr(0, rootUrl.size() - 1));
  const httplib::Result result = control.Post("/control/fault", std::string(order), "text/plain");
  return result && result->status == kOk;
}

TEST(PlayersApartTest, OnePlayersRequestHeldInItsWorkHoldsUpNoOtherPlayer) {
  const TemporaryFolder state;
  const Process sandbox(state.Path(), {"--faults"});
  const Secrets secrets = ReadSecrets();
  SandboxClient held(sandbox.RootUrl(), secrets, kPatience);
  SandboxClient other(sandbox.RootUrl(), secrets, kPatience);
  ASSERT_TRUE(Register(held));
  ASSERT_TRUE(Register(other));
  ASSERT_TRUE(Arm(sandbox.RootUrl(), "Login slow"));

  Clock::duration heldTime{};
  std::atomic<bool> heldIsAnswered = false;
  std::thread login([&] {
    const Sent<LoginResponse> sent = Login(held);
    EXPECT_TRUE(sent.IsAnswered()) << sent.failure;
    heldTime = sent.time;
    heldIsAnswered = true;
  });
  std::this_thread::sleep_for(kSettling);
  for (int request = 0; request < 3; ++request) {
    const Sent<HomeCheckResponse> sent = other.Send<HomeCheckDescriptor>();
    EXPECT_TRUE(sent.IsAnswered()) << request << ": " << sent.failure;
    EXPECT_LT(sent.time, kPrompt) << request;
  }
  EXPECT_FALSE(heldIsAnswered) << "the held request was answered before the others";
  login.join();
  EXPECT_GE(heldTime, kSlowWork);
}

// The largest request that the sandbox takes, signed as the game signs it, costs it a small multiple of its size: an
// unknown field, which is refused, and a list of flags beyond what a player can hold.
TEST(PlayersApartTest, ARequestOfSixteenMebibytesCostsASmallMultipleOfItself) {
  // A signed form is twice its JSON in hexadecimal, within the sandbox's limit of 16 MiB.
  constexpr std::size_t kJson = (std::size_t{8} << 20) - 1024;
  // The form, the JSON inside it, its reading and the refusal: some six times the request, and under the sanitizers,
  // which keep each of those buffers after it is freed, all of them together.
  constexpr std::size_t kMostCost = std::size_t{10} * (std::size_t{16} << 20);
  const struct {
    std::string_view name;
    std::string_view url;
    std::function<std::string(const std::string& base)> json;
  } cases[] = {
      {"an unknown field", "HomeCheck.do",
       [](const std::string& base) {
         const std::string start = fmt::format(R"({{{},"extra":")", base);
         return start + std::string(kJson - start.size() - 2, 'x') + "\"}";
       }},
      {"flags beyond the bound", "NewFlgUpdate.do",
       [](const std::string& base) {
         std::string json = fmt::format(R"({{{},"new_flg_list":[)", base);
         for (int id = 1; json.size() < kJson - 64; ++id) {
           json += fmt::format(R"({{"any_id":{},"category":1,"new_mgmt_flg":1}},)", id);
         }
         json.back() = ']';
         return json + "}";
       }},
  };
  const Secrets secrets = ReadSecrets();
  for (const auto& [name, url, json] : cases) {
    SCOPED_TRACE(name);
    const TemporaryFolder state;
    const Process sandbox(state.Path(), {});
    SandboxClient player(sandbox.RootUrl(), secrets, kPatience);
    ASSERT_TRUE(Register(player));
    ASSERT_TRUE(player.Send<HomeCheckDescriptor>().IsAnswered());
    const std::size_t before = sandbox.PeakBytes();
    const std::string request = json(player.Base());
    EXPECT_EQ(player.SendWritten(url, request), ToInt(ErrorId::kBadRequest));
    const std::size_t cost = sandbox.PeakBytes() - before;
    constexpr double kMebibyte = 1 << 20;
    fmt::print("{}: a request of {:.1f} MiB signed cost the sandbox {:.1f} MiB at its peak\n", name,
               static_cast<double>(2 * request.size()) / kMebibyte, static_cast<double>(cost) / kMebibyte);
    EXPECT_LT(cost, MemoryBound(kMostCost));
    EXPECT_TRUE(player.Send<HomeCheckDescriptor>().IsAnswered());
  }
}

// By hand, for the figures: ten owners, each held by a slow write of its own (the fault `slow`), and a visitor who
// visits each room and leaves a stamp in it meanwhile. It prints how long each visit and stamp took.
TEST(PlayersApartTest, DISABLED_VisitsAndStampsToOwnersHeldBySlowWritesAreAnsweredPromptly) {
  constexpr int kOwners = 10;
  const TemporaryFolder state;
  const Process sandbox(state.Path(), {"--faults"});
  const Secrets secrets = ReadSecrets();
  SandboxClient visitor(sandbox.RootUrl(), secrets, kPatience);
  ASSERT_TRUE(Register(visitor));
  ASSERT_TRUE(Login(visitor).IsAnswered());
  std::vector<std::unique_ptr<SandboxClient>> owners;
  std::vector<int> friendIds;
  for (int k = 0; k < kOwners; ++k) {
    owners.push_back(std::make_unique<SandboxClient>(sandbox.RootUrl(), secrets, kPatience));
    ASSERT_TRUE(Register(*owners.back()));
    const Sent<LoginResponse> login = Login(*owners.back());
    ASSERT_TRUE(login.IsAnswered() && login.response.assets.player_info);
    friendIds.push_back(login.response.assets.player_info->friend_id);
  }
  for (int k = 0; k < kOwners; ++k) ASSERT_TRUE(Arm(sandbox.RootUrl(), "HomeCheck slow"));
  std::vector<std::thread> held;
  for (const auto& owner : owners) {
    held.emplace_back([player = owner.get()] { EXPECT_TRUE(player->Send<HomeCheckDescriptor>().IsAnswered()); });
  }
  std::this_thread::sleep_for(kSettling);
  Clock::duration slowestVisit{};
  Clock::duration slowestStamp{};
  for (const int friendId : friendIds) {
    const Sent<MasterRoomVisitResponse> visit = visitor.Send<MasterRoomVisitDescriptor>({.friend_id = friendId});
    const Sent<MasterRoomSendStampResponse> stamp =
        visitor.Send<MasterRoomSendStampDescriptor>({.friend_id = friendId, .stamp_id = 1});
    EXPECT_TRUE(visit.IsAnswered() && visit.response.error_type == 0) << visit.failure;
    EXPECT_TRUE(stamp.IsAnswered()) << stamp.failure;
    slowestVisit = std::max(slowestVisit, visit.time);
    slowestStamp = std::max(slowestStamp, stamp.time);
  }
  for (std::thread& owner : held) owner.join();
  fmt::print("{} owners held by slow writes: the slowest visit {} ms, the slowest stamp {} ms\n", kOwners,
             std::chrono::duration_cast<milliseconds>(slowestVisit).count(),
             std::chrono::duration_cast<milliseconds>(slowestStamp).count());
  // Each owner's next call takes in the visit and the stamp.
  for (const auto& owner : owners) {
    const Sent<HomeCheckResponse> home = owner->Send<HomeCheckDescriptor>();
    EXPECT_EQ(home.response.master_room_stamp_flg, 1);
  }
}

// What eight senders at once, round after round, leave the sandbox at. Each request is the JSON of the sender's own
// fields that every request begins with, numbered as its next one, then `rest`: the long part, written once, is the
// same in each of them, and each is signed with its sender's key as the game signs it.
struct Burst {
  int answered = 0;
  int refused = 0;
  std::size_t before = 0;
  std::size_t peak = 0;
  std::size_t after = 0;
};
constexpr int kSenders = 8;
// A burst's sender waits for those read before it: eight long requests read one at a time under the sanitizers, beside
// the other tests, took longer than a player's patience, and what is bounded here is memory, not time.
constexpr auto kBurstPatience = seconds(120);
Burst SendAtOnce(std::string_view url, const std::string& rest, int rounds = 3) {
  const Secrets secrets = ReadSecrets();
  const TemporaryFolder state;
  const Process sandbox = [&] {
    // AddressSanitizer would hold up to 256 MiB of what the sandbox freed before handing any of it back, which would
    // hide a burst kept whole; without that quarantine what it holds is what it uses, and its shadow.
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string before = options ? options : "";
    setenv("ASAN_OPTIONS", (before + (before.empty() ? "" : ":") + "quarantine_size_mb=0").c_str(), 1);
    const ScopeGuard restore([&] { setenv("ASAN_OPTIONS", before.c_str(), 1); });
    return Process(state.Path(), {});
  }();
  std::vector<std::unique_ptr<SandboxClient>> senders;
  for (int k = 0; k < kSenders; ++k) {
    senders.push_back(std::make_unique<SandboxClient>(sandbox.RootUrl(), secrets, kBurstPatience));
    if (!Register(*senders.back()) || !senders.back()->Send<HomeCheckDescriptor>().IsAnswered()) return {};
  }
  Burst burst{.before = sandbox.ResidentBytes()};
  std::atomic<int> answered = 0;
  std::atomic<int> refused = 0;
  for (int round = 0; round < rounds; ++round) {
    std::vector<std::thread> sending;
    for (const auto& sender : senders) {
      sending.emplace_back([&, player = sender.get()] {
        const int error = player->SendWritten(url, "{" + player->Base() + rest);
        ++(error == 0 ? answered : refused);
        EXPECT_TRUE(error == 0 || error == ToInt(ErrorId::kBadRequest)) << error;
      });
    }
    for (std::thread& sender : sending) sender.join();
  }
  burst.answered = answered;
  burst.refused = refused;
  burst.peak = sandbox.PeakBytes();
  burst.after = sandbox.ResidentBytes();
  constexpr double kMebibyte = 1 << 20;
  fmt::print(
      "{} senders, {} rounds, {} answered, {} refused: {:.0f} MiB before, {:.0f} MiB at the peak, {:.0f} MiB after\n",
      kSenders, rounds, burst.answered, burst.refused, static_cast<double>(burst.before) / kMebibyte,
      static_cast<double>(burst.peak) / kMebibyte, static_cast<double>(burst.after) / kMebibyte);
  for (const auto& sender : senders) EXPECT_TRUE(sender->Send<HomeCheckDescriptor>().IsAnswered());
  return burst;
}

// What a burst's sandbox, without the quarantine, may take for `bytes` that a build without the sanitizers takes: the
// shadow of what it uses and the zones around each block, some fifth more.
constexpr std::size_t BurstBound(std::size_t bytes) { return kIsUnderAddressSanitizer ? bytes / 4 * 5 : bytes; }

constexpr int kBurstRequests = kSenders * 3;
constexpr std::size_t kMostLeftByABurst = std::size_t{50} << 20;

// Requests of many small parts, each part within the bound of one text: a list longer than any that the game sends, of
// objects or of numbers, and texts that together hold more than any request of the game's. Each is refused as it is
// opened, before it is read into records, so that eight senders at once, round after round, leave the sandbox near
// the size that it had before, and its peak at the forms and their JSON.
TEST(PlayersApartTest, RequestsOfManySmallPartsAreRefusedBeforeTheyAreRead) {
  // For each request under way at once: its form (twice the JSON, signed) and the JSON inside it, some three times the
  // JSON; reading any of them into records took some twenty.
  constexpr std::size_t kMostForEach = 3 * (std::size_t{8} << 20);
  // The rest of a request after its first fields: `start`, then `count` parts, the list closed.
  const auto joined = [](std::string start, int count, const auto& part) {
    for (int k = 0; k < count; ++k) start += (k ? "," : "") + part(k);
    return start + "]}";
  };
  const struct {
    std::string_view name;
    std::string_view url;
    std::function<std::string()> rest;
  } cases[] = {
      {"150,000 flags", "NewFlgUpdate.do",
       [&] {
         return joined(R"(,"new_flg_list":[)", 150'000,
                       [](int k) { return fmt::format(R"({{"any_id":{},"category":1,"new_mgmt_flg":1}})", k + 1); });
       }},
      {"600,000 numbers", "AccessorySell.do",
       [&] {
         return joined(R"(,"accessory_idList":[)", 600'000, [](int k) { return std::to_string(1'000'000 + k); });
       }},
      {"30 texts of 255 KiB", "HomeCheck.do",
       [&] {
         const std::string text = '"' + std::string(std::size_t{255} << 10, 'x') + '"';
         return joined(R"(,"platform":0,"notes":[)", 30, [&](int) { return text; });
       }},
  };
  for (const auto& [name, url, rest] : cases) {
    SCOPED_TRACE(name);
    fmt::print("{}: ", name);
    const Burst burst = SendAtOnce(url, rest());
    EXPECT_EQ(burst.refused, kBurstRequests);
    EXPECT_LT(burst.peak, burst.before + BurstBound(8 * kMostForEach));
    EXPECT_LT(burst.after, burst.before + BurstBound(kMostLeftByABurst));
  }
}

// A burst of long requests, each refused, leaves the sandbox near the size that it had before: a field longer than any
// of the game's is refused before the request is read into records, and what the burst took goes back to the system.
TEST(PlayersApartTest, ABurstOfRefusedLongRequestsLeavesTheSandboxAsLargeAsBefore) {
  constexpr std::size_t kField = std::size_t{7} << 20;
  constexpr int kRounds = 4;
  // For each request under way at once: its form (twice the JSON, signed), the JSON inside it and the socket's
  // buffers, some five times the field; reading the field into a record as well took some nine times.
  constexpr std::size_t kMostForEach = 7 * kField;
  const Burst burst =
      SendAtOnce("HomeCheck.do", R"(,"platform":0,"extra":")" + std::string(kField, 'x') + "\"}", kRounds);
  EXPECT_EQ(burst.refused, kSenders * kRounds);
  EXPECT_LT(burst.peak, burst.before + BurstBound(kSenders * kMostForEach));
  EXPECT_LT(burst.after, burst.before + BurstBound(kMostLeftByABurst));
}

// Long requests within the bounds (blanks between the fields are no field) are read one at a time: checking the digest
// of one, which scrambles its JSON again, and reading it take some twelve times its length for a while.
TEST(PlayersApartTest, LongRequestsWithinTheBoundsAreReadWithinABudget) {
  constexpr std::size_t kBlanks = (std::size_t{8} << 20) - 1024;
  // Each form and its JSON, three times the JSON, and the work of one at a time, with room to spare; all of them read
  // at once took some fifty-five times the JSON.
  constexpr std::size_t kMost = 8 * 3 * kBlanks + 16 * kBlanks;
  const Burst burst = SendAtOnce("HomeCheck.do", "," + std::string(kBlanks, ' ') + R"("platform":0})");
  EXPECT_EQ(burst.answered, kBurstRequests);
  EXPECT_LT(burst.peak, burst.before + BurstBound(kMost));
  EXPECT_LT(burst.after, burst.before + BurstBound(kMostLeftByABurst));
}

// Opens that many connections that send nothing, and opens each again as soon as the sandbox drops it, until told to
// stop; gives how many it opened again.
class IdleCrowd {
 public:
  IdleCrowd(const std::string& rootUrl, int size) : port_(PortOf(rootUrl)), sockets_(size, -1) {
    // The crowd and the players need more descriptors than a process is given at first.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    for (int& socket : sockets_) socket = Connect();
  }
  IdleCrowd(const IdleCrowd&) = delete;
  ~IdleCrowd() {
    for (const int socket : sockets_) close(socket);
  }

  int KeepUp(const std::atomic<bool>& isOver) {
    int reopened = 0;
    while (!isOver) {
      for (int& socket : sockets_) {
        pollfd polled{socket, POLLIN, 0};
        char next = 0;
        if (socket >= 0 && !(poll(&polled, 1, 0) > 0 && recv(socket, &next, 1, MSG_DONTWAIT | MSG_PEEK) <= 0)) {
          continue;
        }
        close(socket);
        socket = Connect();
        ++reopened;
      }
      std::this_thread::sleep_for(milliseconds(10));
    }
    return reopened;
  }

 private:
  int Connect() const {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
      close(socket);
      return -1;
    }
    return socket;
  }

  int port_;
  std::vector<int> sockets_;
};

// New players, one after another, each on a connection of its own beside the crowd: each registers, logs in and
// checks its home.
void NewPlayersBesideAnIdleCrowd(int crowd, int players) {
  const TemporaryFolder state;
  const Process sandbox(state.Path(), {});
  const Secrets secrets = ReadSecrets();
  IdleCrowd idle(sandbox.RootUrl(), crowd);
  std::atomic<bool> isOver = false;
  int reopened = 0;
  std::thread keeper([&] { reopened = idle.KeepUp(isOver); });

  std::vector<std::string> refused;
  Clock::duration slowest{};
  for (int number = 0; number < players; ++number) {
    SandboxClient player(sandbox.RootUrl(), secrets, kPatience);
    const Sent<RegistAccountResponse> registered = player.Send<RegistAccountDescriptor>();
    Sent<LoginResponse> login;
    Sent<HomeCheckResponse> home;
    if (registered.IsAnswered()) login = Login(player);
    if (login.IsAnswered() && registered.IsAnswered()) home = player.Send<HomeCheckDescriptor>();
    const bool isServed = registered.IsAnswered() && login.IsAnswered() && home.IsAnswered();
    slowest = std::max(slowest, home.time);
    if (!isServed) {
      refused.push_back(fmt::format("player {}: {}{}{}", number, registered.failure, login.failure, home.failure));
    }
  }
  isOver = true;
  keeper.join();
  fmt::print(
      "{} idle connections, {} opened again as they were dropped: {} of {} new players served, the slowest home "
      "check {} ms\n",
      crowd, reopened, players - static_cast<int>(refused.size()), players,
      std::chrono::duration_cast<milliseconds>(slowest).count());
  EXPECT_THAT(refused, testing::IsEmpty());
  EXPECT_LT(slowest, kPrompt);
}

TEST(PlayersApartTest, AnIdleCrowdOpenedAgainAsItIsDroppedKeepsNoNewPlayerOut) { NewPlayersBesideAnIdleCrowd(600, 20); }

TEST(PlayersApartTest, DISABLED_AThousandIdleConnectionsOpenedAgainAsTheyAreDroppedKeepNoNewPlayerOut) {
  NewPlayersBesideAnIdleCrowd(1000, 100);
}

// What a player's requests cost beside what the others did, by hand, against a release build, for the figures: each
// prints the spread of a new player's tree house lists (followed, passing by, the ranking) and home check beside the
// visits, defences and registrations of the others, and what they left in the store.
struct Spread {
  Clock::duration middle{};
  Clock::duration p99{};
  Clock::duration most{};
};

Spread SpreadOf(std::vector<Clock::duration> times) {
  if (times.empty()) return {};
  std::ranges::sort(times);
  const auto at = [&](double share) {
    return times.at(std::min(times.size() - 1, static_cast<std::size_t>(share * static_cast<double>(times.size()))));
  };
  return {at(0.5), at(0.99), times.back()};
}

std::string Shown(const Spread& spread) {
  const auto ms = [](Clock::duration time) {
    return std::chrono::duration_cast<std::chrono::microseconds>(time).count() / 1000.0;
  };
  return fmt::format("p50 {:.1f} ms, p99 {:.1f} ms, max {:.1f} ms", ms(spread.middle), ms(spread.p99), ms(spread.most));
}

// A new player, who has met nobody, asks for the tree house's lists and checks the home, again and again; `visit`, when
// not 0, is a room that the player looks into first, and so knows.
// Gives the player's last lists.
MasterRoomGetDataResponse PrintNewPlayersCosts(std::string_view when, const Process& sandbox, int visit = 0) {
  constexpr int kAsks = 60;
  const Secrets secrets = ReadSecrets();
  SandboxClient player(sandbox.RootUrl(), secrets, kPatience);
  if (!Register(player) || !Login(player).IsAnswered()) {
    ADD_FAILURE() << "no new player";
    return {};
  }
  if (visit != 0) player.Send<MasterRoomVisitDescriptor>({.friend_id = visit});
  std::vector<Clock::duration> lists;
  std::vector<Clock::duration> homes;
  MasterRoomGetDataResponse last;
  for (int ask = 0; ask < kAsks; ++ask) {
    const auto listed =
        player.Send<MasterRoomGetDataDescriptor>({.get_follow_flg = 1, .get_passing_flg = 1, .get_ranking_flg = 1});
    const auto home = player.Send<HomeCheckDescriptor>();
    EXPECT_TRUE(listed.IsAnswered() && home.IsAnswered()) << listed.failure << home.failure;
    lists.push_back(listed.time);
    homes.push_back(home.time);
    last = listed.response;
  }
  fmt::print("{}: a new player's lists {}; home check {}\n", when, Shown(SpreadOf(lists)), Shown(SpreadOf(homes)));
  return last;
}

// The rows and bytes of the store's notes, and its largest documents of the pool.
void PrintStore(std::string_view when, const std::filesystem::path& stateFolder) {
  const Database accounts(stateFolder / AccountStore::kFileName, Database::Access::kReadOnly);
  Statement notes = accounts.Prepare("SELECT count(*), coalesce(sum(length(document)), 0) FROM notes");
  notes.Step();
  Statement pool = accounts.Prepare(
      "SELECT count(*), coalesce(sum(length(document)), 0), coalesce(max(length(document)), 0) FROM accounts "
      "WHERE account_id LIKE 'helper-pool-%'");
  pool.Step();
  fmt::print("{}: {} notes of {} KB; the pool's {} documents {} KB, the largest {} KB\n", when, notes.Integer(0),
             notes.Integer(1) / 1000, pool.Integer(0), pool.Integer(1) / 1000, pool.Integer(2) / 1000);
}

// `players` new players, of whom sixteen at a time register and log in side by side, and then each does `act` (given
// its number), which says whether the sandbox answered it as it should.
void EachNewPlayer(const Process& sandbox, int players, const std::function<bool(SandboxClient&, int)>& act) {
  constexpr int kAtOnce = 16;
  const Secrets secrets = ReadSecrets();
  std::vector<std::thread> crowd;
  std::atomic<int> refused = 0;
  for (int first = 0; first < kAtOnce; ++first) {
    crowd.emplace_back([&, first] {
      for (int k = first; k < players; k += kAtOnce) {
        SandboxClient player(sandbox.RootUrl(), secrets, kPatience);
        if (!Register(player) || !Login(player).IsAnswered() || !act(player, k)) ++refused;
      }
    });
  }
  for (std::thread& player : crowd) player.join();
  EXPECT_EQ(refused, 0);
}

// `visits` visits to the room of `friendId`, shared among `visitors` new players.
void Visit(const Process& sandbox, int friendId, int visitors, int visits) {
  EachNewPlayer(sandbox, visitors, [&](SandboxClient& visitor, int k) {
    bool isAnswered = true;
    for (int visit = k; visit < visits; visit += visitors) {
      const auto sent = visitor.Send<MasterRoomVisitDescriptor>({.friend_id = friendId});
      isAnswered = isAnswered && sent.IsAnswered() && sent.response.error_type == 0;
    }
    return isAnswered;
  });
}

// A registered player who makes no call after her login; gives her friend id.
int OwnerAway(const Process& sandbox) {
  SandboxClient owner(sandbox.RootUrl(), ReadSecrets(), kPatience);
  if (!Register(owner)) return 0;
  const Sent<LoginResponse> login = Login(owner);
  return login.IsAnswered() && login.response.assets.player_info ? login.response.assets.player_info->friend_id : 0;
}

constexpr int kFirstPoolRoom = 20'000'001;
constexpr int kVisitors = 16;

TEST(PlayersApartTest, DISABLED_ANewPlayersListsAndHomeCheckCostTheSameAfterManyVisitsToOneRoom) {
  const TemporaryFolder state;
  Process sandbox(state.Path(), {});
  PrintNewPlayersCosts("an empty world", sandbox);
  Visit(sandbox, kFirstPoolRoom, kVisitors, 40'000);
  PrintStore("after 40,000 visits to a room of the pool", state.Path());
  PrintNewPlayersCosts("after 40,000 visits to a room of the pool", sandbox);
  Visit(sandbox, kFirstPoolRoom, kVisitors, 120'000);
  PrintStore("after 160,000 visits to a room of the pool", state.Path());
  PrintNewPlayersCosts("after 160,000 visits to a room of the pool", sandbox);
  ASSERT_TRUE(sandbox.Stop());
  sandbox.StartAgain();
  PrintNewPlayersCosts("after 160,000 visits, and a restart", sandbox);

  // An owner who makes no call meanwhile, whose room the new player has looked into.
  const int ownerId = OwnerAway(sandbox);
  ASSERT_NE(ownerId, 0);
  Visit(sandbox, ownerId, kVisitors, 64'000);
  PrintStore("after 64,000 visits to an owner away", state.Path());
  PrintNewPlayersCosts("after 64,000 visits to an owner away, whose room the player knows", sandbox, ownerId);
}

// Many senders' stamps to one owner away, whose room the new player knows: each sender leaves one a day, which waits
// beside the owner's account until her next call, and whose points the others' lists count meanwhile. Half of them
// are left before the sandbox is killed, half after; the next day the lists count them all, and the owner takes each
// in once.
TEST(PlayersApartTest, DISABLED_ANewPlayersListsAndHomeCheckCostTheSameAfterManyStampsToAnOwnerAway) {
  constexpr int kSendersOfStamps = 5'000;
  SteppedClock clock(::Clock::Machine().UtcNow());
  const TemporaryFolder state;
  Process sandbox(state.Path(), {});
  const Secrets secrets = ReadSecrets();
  SandboxClient owner(sandbox.RootUrl(), secrets, kPatience);
  ASSERT_TRUE(Register(owner));
  const Sent<LoginResponse> login = Login(owner);
  ASSERT_TRUE(login.IsAnswered() && login.response.assets.player_info);
  const int ownerId = login.response.assets.player_info->friend_id;
  PrintNewPlayersCosts("an empty world, an owner away whose room the player knows", sandbox, ownerId);
  const auto stamp = [&](SandboxClient& sender, int k) {
    return sender.Send<MasterRoomSendStampDescriptor>({.friend_id = ownerId, .stamp_id = 1 + k % 8}).IsAnswered();
  };
  EachNewPlayer(sandbox, kSendersOfStamps / 2, stamp);
  sandbox.Stop(SIGKILL);
  sandbox.StartAgain();
  EachNewPlayer(sandbox, kSendersOfStamps / 2, stamp);
  PrintStore("after 5,000 senders' stamps to an owner away, a kill among them", state.Path());
  clock.Advance(TimeSpan::FromDays(1));
  sandbox.ShareClock();
  const MasterRoomGetDataResponse lists =
      PrintNewPlayersCosts("the next day, beside them, a player who knows the owner's room", sandbox, ownerId);
  ASSERT_TRUE(lists.ranking_list);
  const auto ranked = std::ranges::find(*lists.ranking_list, ownerId, &MasterRoomRanking::friend_id);
  ASSERT_NE(ranked, lists.ranking_list->end());
  EXPECT_EQ(ranked->stamp_point, kSendersOfStamps) << "a stranger's stamp earns 1";

  ASSERT_TRUE(Login(owner).IsAnswered());
  const auto room = owner.Send<MasterRoomGetDataDescriptor>({.get_receive_stamp_log_flg = 1});
  ASSERT_TRUE(room.IsAnswered()) << room.failure;
  EXPECT_EQ(room.response.receive_stamp_num, kSendersOfStamps);
  PrintStore("after the owner's call", state.Path());
  const MasterRoomGetDataResponse after =
      PrintNewPlayersCosts("after the owner's call, a player who knows her room", sandbox, ownerId);
  ASSERT_TRUE(after.ranking_list);
  const auto rankedAfter = std::ranges::find(*after.ranking_list, ownerId, &MasterRoomRanking::friend_id);
  ASSERT_NE(rankedAfter, after.ranking_list->end());
  EXPECT_EQ(rankedAfter->stamp_point, kSendersOfStamps);
}

TEST(PlayersApartTest, DISABLED_WhatOneVisitorLeavesAndWhatAnOwnersVisitorsCostAreBounded) {
  const TemporaryFolder state;
  const Process sandbox(state.Path(), {});
  const Secrets secrets = ReadSecrets();
  SandboxClient owner(sandbox.RootUrl(), secrets, kPatience);
  ASSERT_TRUE(Register(owner));
  const Sent<LoginResponse> login = Login(owner);
  ASSERT_TRUE(login.IsAnswered() && login.response.assets.player_info);
  const int ownerId = login.response.assets.player_info->friend_id;
  Visit(sandbox, ownerId, 1, 6'000);
  PrintStore("after one visitor's 6,000 visits to one room", state.Path());
  const std::size_t before = sandbox.ResidentBytes();
  constexpr int kCrowd = 5'000;
  Visit(sandbox, ownerId, kCrowd, kCrowd);
  PrintStore("after 5,000 visitors' visits to that room", state.Path());
  std::vector<Clock::duration> times;
  for (int ask = 0; ask < 5; ++ask) {
    const auto listed = owner.Send<MasterRoomGetDataDescriptor>(
        {.get_follow_flg = 1, .get_passing_flg = 1, .get_ranking_flg = 1, .get_stamp_log_flg = 1});
    EXPECT_TRUE(listed.IsAnswered()) << listed.failure;
    times.push_back(listed.time);
  }
  const Database accounts(state.Path() / AccountStore::kFileName, Database::Access::kReadOnly);
  Statement document = accounts.Prepare("SELECT length(document) FROM accounts WHERE friend_id = ?1");
  document.Bind(ownerId);
  document.Step();
  fmt::print(
      "the owner's lists, the first of them taking the visits in: the first {} ms, then {}; her document {} "
      "KB; the sandbox {} MB before the crowd, {} MB after\n",
      std::chrono::duration_cast<milliseconds>(times.front()).count(),
      Shown(SpreadOf({times.begin() + 1, times.end()})), document.Integer(0) / 1000, before >> 20,
      sandbox.ResidentBytes() >> 20);
}

TEST(PlayersApartTest, DISABLED_VeteranRegistrationsLeaveThePoolAsItWas) {
  constexpr int kVeterans = 300;
  const TemporaryFolder state;
  const Process sandbox(state.Path(), {"--player", "veteran"});
  const Secrets secrets = ReadSecrets();
  std::vector<Clock::duration> registrations;
  std::vector<Clock::duration> logins;
  for (int k = 0; k < kVeterans; ++k) {
    SandboxClient veteran(sandbox.RootUrl(), secrets, kPatience);
    const Sent<RegistAccountResponse> registered = veteran.Send<RegistAccountDescriptor>();
    ASSERT_TRUE(registered.IsAnswered()) << registered.failure;
    const Sent<LoginResponse> login = Login(veteran);
    ASSERT_TRUE(login.IsAnswered()) << login.failure;
    registrations.push_back(registered.time);
    logins.push_back(login.time);
    if (k == 0) {
      PrintStore("after the first veteran", state.Path());
      PrintNewPlayersCosts("after the first veteran", sandbox);
    }
    if (k == 9) {
      fmt::print("the first 10 veterans: registration {}, login {}\n", Shown(SpreadOf(registrations)),
                 Shown(SpreadOf(logins)));
    }
  }
  fmt::print("{} veterans: registration {}, login {}\n", kVeterans,
             Shown(SpreadOf({registrations.end() - 10, registrations.end()})),
             Shown(SpreadOf({logins.end() - 10, logins.end()})));
  PrintStore(fmt::format("after {} veterans", kVeterans), state.Path());
  PrintNewPlayersCosts(fmt::format("after {} veterans", kVeterans), sandbox);
}

}  // namespace
}  // namespace sandbox
