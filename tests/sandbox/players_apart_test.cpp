// The sandbox's players as a process of its own serves them: one player's request held long in its work (the fault
// `slow`) holds up no other player, and a crowd of idle connections, each opened again as soon as it is dropped, keeps
// no new player out.
//
// The crowd at the size of the issue that it mends, by hand:
//   test-sandbox --gtest_also_run_disabled_tests --gtest_filter='PlayersApartTest.DISABLED_*'
#include <atomic>
#include <functional>
#include <thread>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include "engine/base/codecs.h"
#include "engine/base/json.h"
#include "engine/base/numbers.h"
#include "net/protocol/account.h"
#include "net/protocol/digests.h"
#include "net/protocol/home.h"
#include "sandbox/process.h"
#include "tests/sandbox/sandbox_test.h"
#include "tests/support/memory_bound.h"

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
constexpr int kOk = 200;

int PortOf(const std::string& rootUrl) {
  const std::size_t colon = rootUrl.rfind(':');
  return ParseInt(rootUrl.substr(colon + 1, rootUrl.size() - colon - 2)).value();
}

// A player of the game, speaking its protocol on a connection of its own.
class Player {
 public:
  Player(const std::string& rootUrl, const Secrets& secrets)
      : client_(rootUrl.substr(0, rootUrl.size() - 1)), secrets_(secrets) {
    client_.set_read_timeout(seconds(10));
  }

  // Whether it was answered without an error; `time` is how long it took.
  template <class Descriptor>
  bool Send(typename Descriptor::Request request = {}, Clock::duration* time = nullptr) {
    constexpr ORVFW::Http::Endpoint endpoint = Descriptor::kEndpoint;
    request._tm_ = ++sequenceNumber_;
    request.account = me.account_id;
    const std::string& key = endpoint.key == Key::kAccount ? me.account_id : secrets_.defaultKey;
    const std::string form = "param=" + ORVFW::Http::Scramble(ToJson(request), key, secrets_.padding);
    const std::string path = "/corvelsv/" + std::string(endpoint.url);
    const auto start = Clock::now();
    const httplib::Result result = endpoint.method == Method::kPost
                                       ? client_.Post(path, form, "application/x-www-form-urlencoded")
                                       : client_.Get(path + "?" + form);
    if (time) *time = Clock::now() - start;
    if (!result || result->status != kOk) {
      lastFailure = fmt::format("{}: {}", Descriptor::kName,
                                result ? fmt::format("status {}", result->status) : httplib::to_string(result.error()));
      return false;
    }
    const std::string& body = result->body;
    const auto response =
        FromJson<typename Descriptor::Response>(LooksLikeGzip(body) ? Gunzip(body).value_or("") : body);
    if constexpr (std::is_same_v<Descriptor, RegistAccountDescriptor>) me = response;
    return !response.IsError();
  }

  // A request of the account's whose JSON is `json`, signed as the game signs it; gives the answer's error id, 0 for
  // none, or -1 for no answer.
  int SendWritten(std::string_view url, const std::string& json) {
    const std::string form = "param=" + ORVFW::Http::Scramble(json, me.account_id, secrets_.padding);
    const httplib::Result result =
        client_.Post("/corvelsv/" + std::string(url), form, "application/x-www-form-urlencoded");
    if (!result || result->status != kOk) return -1;
    const auto response =
        FromJson<Response>(LooksLikeGzip(result->body) ? Gunzip(result->body).value_or("") : result->body);
    return response.IsError() ? response.error_code->id : 0;
  }
  std::string Base() { return fmt::format(R"("_tm_":{},"account":"{}")", ++sequenceNumber_, me.account_id); }

  bool Register() { return Send<RegistAccountDescriptor>(); }
  bool Login(Clock::duration* time = nullptr) {
    return Send<LoginDescriptor>(
        {.uuid = me.uuid, .secure_id = ORVFW::Login::LoginUtil::GetLoginSecureID(me.account_id, secrets_.loginSalt)},
        time);
  }

  RegistAccountResponse me;
  // What went wrong with the last request that was not answered.
  std::string lastFailure;

 private:
  httplib::Client client_;
  const Secrets& secrets_;
  std::int64_t sequenceNumber_ = 0;
};

Secrets ReadSecrets() {
  const YAML::Node net = YAML::LoadFile((ProgramFolder() / "settings.yaml").string())["net"];
  return {net["default_key"].as<std::string>(), net["digest_padding"].as<std::string>(),
          net["login_salt"].as<std::string>()};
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
  Player held(sandbox.RootUrl(), secrets);
  Player other(sandbox.RootUrl(), secrets);
  ASSERT_TRUE(held.Register());
  ASSERT_TRUE(other.Register());
  ASSERT_TRUE(Arm(sandbox.RootUrl(), "Login slow"));

  Clock::duration heldTime{};
  std::atomic<bool> heldIsAnswered = false;
  std::thread login([&] {
    EXPECT_TRUE(held.Login(&heldTime));
    heldIsAnswered = true;
  });
  std::this_thread::sleep_for(kSettling);
  for (int request = 0; request < 3; ++request) {
    Clock::duration time{};
    EXPECT_TRUE(other.Send<HomeCheckDescriptor>({}, &time)) << request;
    EXPECT_LT(time, kPrompt) << request;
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
    Player player(sandbox.RootUrl(), secrets);
    ASSERT_TRUE(player.Register());
    ASSERT_TRUE(player.Send<HomeCheckDescriptor>());
    const std::size_t before = sandbox.PeakBytes();
    const std::string request = json(player.Base());
    EXPECT_EQ(player.SendWritten(url, request), ToInt(ErrorId::kBadRequest));
    const std::size_t cost = sandbox.PeakBytes() - before;
    constexpr double kMebibyte = 1 << 20;
    fmt::print("{}: a request of {:.1f} MiB signed cost the sandbox {:.1f} MiB at its peak\n", name,
               static_cast<double>(2 * request.size()) / kMebibyte, static_cast<double>(cost) / kMebibyte);
    EXPECT_LT(cost, MemoryBound(kMostCost));
    EXPECT_TRUE(player.Send<HomeCheckDescriptor>());
  }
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
    Player player(sandbox.RootUrl(), secrets);
    Clock::duration time{};
    const bool isServed = player.Register() && player.Login() && player.Send<HomeCheckDescriptor>({}, &time);
    slowest = std::max(slowest, time);
    if (!isServed) refused.push_back(fmt::format("player {}: {}", number, player.lastFailure));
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

}  // namespace
}  // namespace sandbox
