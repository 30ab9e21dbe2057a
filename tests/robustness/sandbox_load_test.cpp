// The sandbox under load on loopback: players on the home road and in battles, beside clients that send their
// headers or bodies a byte at a time and one that sends a chunked body of a gibibyte. Every player's request is
// answered promptly and whole, and the sandbox stays small.
//
// Both flows at a size that `./check` runs under the sanitizers beside the other tests; the whole size by hand, against
// a release build:
//   test-robustness --gtest_also_run_disabled_tests --gtest_filter='SandboxLoadTest.DISABLED_*'
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <ranges>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/json.h"
#include "net/protocol/account.h"
#include "net/protocol/helper.h"
#include "net/protocol/home.h"
#include "net/protocol/mission.h"
#include "net/protocol/picnic.h"
#include "net/protocol/player.h"
#include "net/protocol/purchase.h"
#include "net/protocol/pvp.h"
#include "net/protocol/quest.h"
#include "net/protocol/shop.h"
#include "net/protocol/system.h"
#include "net/protocol/training.h"
#include "net/protocol/tree_house.h"
#include "sandbox/frame/options.h"
#include "sandbox/process.h"
#include "sandbox/state/account.h"
#include "sandbox/state/account_store.h"
#include "sandbox/state/database.h"
#include "tests/support/memory_bound.h"
#include "tests/support/sandbox_client.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace Protocol;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr int kFirstQuest = 10010101;
constexpr int kClear = 1;
// Between two requests of a player, as the game shows what came and the player taps on.
constexpr auto kThinking = seconds(1);
// Between the requests that the game sends one after another by itself.
constexpr Clock::duration kAtOnce{};
// The friend id of the first of the pool of other players, who lend their friends.
constexpr int kFirstPoolFriendId = 20'000'001;
// What a player's request may take at the 99th percentile.
constexpr auto kPromptAnswer = seconds(1);
constexpr double kPercentile = 0.99;
// What the sandbox may take of the machine's memory at most.
constexpr std::size_t kMostMemory = std::size_t{300} << 20;
// A client of ours gives up on an answer after so long.
constexpr auto kPatience = seconds(10);
// Longer than the sandbox lets any slow client wait.
constexpr auto kLongestAttack = seconds(30);
constexpr auto kAttackersTick = milliseconds(50);
constexpr std::size_t kChunk = std::size_t{1} << 20;
constexpr std::size_t kChunkedChunks = 1024;
constexpr std::string_view kSlowHeaders = "GET /webconfig/index.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
constexpr std::string_view kSlowUploadHeaders =
    "POST /corvelsv/HomeCheck.do HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 4096\r\n\r\n";

// What a player does: the game's flow as a first start plays it, or only what every round of the game holds.
enum class Flow {
  // The master tables, the home's first requests, then rounds of the helper list and a battle with a helper.
  kGame,
  // Registration, login and the home check, then rounds of a battle without a helper.
  kBattles,
  // Registration, login and the home check, then rounds in which the player follows those who came before and a
  // player of the pool, lists the follows, checks the home and plays a battle; the first one names, once, more
  // targets than anyone may follow: the others, then the pool.
  kFollows,
};

// More targets than a player may follow, which the sandbox refuses as a whole.
constexpr int kTooManyTargets = 100;
// Those who came before whom a player follows in each round, at most.
constexpr int kFollowedARound = 8;

struct Load {
  Flow flow;
  int players;
  // The players begin one after another within this time.
  Clock::duration arrivals;
  int battles;
  int slowUploads;
  int slowHeaders;
  // Between two bytes of a slow client.
  Clock::duration trickle;
  // What the sandbox may take of the machine's memory at most, in a release or dev build and under the sanitizers.
  std::size_t mostMemory = kMostMemory;
  std::size_t mostMemoryUnderSanitizers = MemoryBound(kMostMemory);
};

// Under the sanitizers, the sandbox that these tests start keeps the last 32 MiB of what it frees unused, against
// which a use after it is freed is still caught, rather than AddressSanitizer's 256 MiB: a sandbox that takes turns
// with its many threads fills the larger one within seconds, and the test would measure the quarantine in place of
// the sandbox. Everything else is checked as in every other test: overflows, leaks (at its stop), undefined behaviour.
constexpr std::string_view kSanitizersOfTheSandbox = "quarantine_size_mb=32";

// Gives those options, beside what the tests are given, to the sandbox started while it lives.
class SandboxSanitizers {
 public:
  SandboxSanitizers() {
    if (!kIsUnderAddressSanitizer) return;
    const char* given = std::getenv("ASAN_OPTIONS");
    given_ = given ? std::optional<std::string>(given) : std::nullopt;
    const std::string before = given_.value_or("");
    setenv("ASAN_OPTIONS", fmt::format("{}{}{}", before, before.empty() ? "" : ":", kSanitizersOfTheSandbox).c_str(),
           1);
  }
  SandboxSanitizers(const SandboxSanitizers&) = delete;
  ~SandboxSanitizers() {
    if (!kIsUnderAddressSanitizer) return;
    if (given_) {
      setenv("ASAN_OPTIONS", given_->c_str(), 1);
    } else {
      unsetenv("ASAN_OPTIONS");
    }
  }

 private:
  std::optional<std::string> given_;
};

int Connect(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) Fail("cannot connect");
  const timeval patience{.tv_sec = 2, .tv_usec = 0};
  setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
  return socket;
}

bool HasHungUp(int socket) {
  pollfd polled{socket, POLLIN, 0};
  char next = 0;
  return poll(&polled, 1, 0) > 0 && recv(socket, &next, 1, MSG_DONTWAIT | MSG_PEEK) <= 0;
}

// What the players saw.
struct Record {
  std::mutex mutex;
  std::vector<Clock::duration> times;
  // By command, for the figures.
  std::map<std::string_view, std::vector<Clock::duration>> timesOf;
  std::vector<std::string> failures;
  std::vector<std::string> accounts;
  // The friend ids of the players who have logged in, in their order.
  std::vector<int> friendIds;

  void Add(std::string_view command, Clock::duration time, std::string failure) {
    const std::scoped_lock lock(mutex);
    times.push_back(time);
    timesOf[command].push_back(time);
    if (!failure.empty()) failures.push_back(std::move(failure));
  }
};

// One player of the game, speaking its protocol as the client does, one request at a time.
class Player {
 public:
  Player(const std::string& rootUrl, const sandbox::Secrets& secrets, Record& record, int number)
      : client_(rootUrl, secrets, kPatience), record_(record), number_(number) {}

  void Play(Flow flow, int battles, Clock::duration delay) {
    std::this_thread::sleep_for(delay);
    if (!Send<RegistAccountDescriptor>({.device = fmt::format("load-{}", number_)})) return;
    const auto login =
        Send<LoginDescriptor>({.uuid = client_.me.uuid, .secure_id = client_.SecureId(), .device = "load"});
    if (flow == Flow::kGame && !PlayFirstStart()) return;
    Send<HomeCheckDescriptor>();
    if (flow == Flow::kFollows && login && login->assets.player_info) {
      const std::scoped_lock lock(record_.mutex);
      record_.friendIds.push_back(login->assets.player_info->friend_id);
    }
    for (int battle = 0; battle < battles; ++battle) {
      if (flow == Flow::kFollows) Follow(battle);
      // The helper list, then a battle with the first of the other players that it offers.
      int helper = 0;
      if (flow == Flow::kGame) {
        const auto helpers = Send<HelperBattleListDescriptor>({.questone_id = kFirstQuest});
        if (!helpers) return;
        for (const Shared<Helper>& offered : helpers->helperList) {
          if (offered && helper == 0 && offered->friend_id >= kFirstPoolFriendId) helper = offered->friend_id;
        }
      }
      const auto started = Send<QuestStartDescriptor>({.quest_id = kFirstQuest, .deck_id = 1, .friend_id = helper});
      if (!started) return;
      Send<QuestEndDescriptor>({.quest_id = kFirstQuest, .end_type = kClear, .eval = 3, .hash_id = started->hash_id});
      Send<HomeCheckDescriptor>();
    }
    const std::scoped_lock lock(record_.mutex);
    record_.accounts.push_back(client_.me.account_id);
  }

 private:
  // Follows a player of the pool and the last few who logged in, lists the follows, and checks the home.
  void Follow(int round) {
    std::vector<int> targets{kFirstPoolFriendId + round};
    {
      const std::scoped_lock lock(record_.mutex);
      for (const int other : record_.friendIds | std::views::reverse | std::views::take(kFollowedARound)) {
        targets.push_back(other);
      }
    }
    // Once the others have all come.
    if (number_ == 0 && round == 1) NameTooManyTargets();
    Send<HelperMineExcecDescriptor>({.action_type = 1, .target_friend_id_list = targets});
    Send<FollowsListDescriptor>({}, kAtOnce);
    Send<HomeCheckDescriptor>();
  }

  // A follow of more players than anyone may follow, those who play first: refused, and answered as promptly as the
  // others.
  void NameTooManyTargets() {
    std::vector<int> targets;
    {
      const std::scoped_lock lock(record_.mutex);
      targets = record_.friendIds;
    }
    for (int k = 0; std::ssize(targets) < kTooManyTargets; ++k) targets.push_back(kFirstPoolFriendId + k);
    targets.resize(kTooManyTargets);
    const auto sent = client_.Send<HelperMineExcecDescriptor>({.action_type = 1, .target_friend_id_list = targets});
    const bool isRefused = sent.response.IsError() && sent.response.error_code->id == 9002;
    record_.Add("HelperMineExcec of too many", sent.time, isRefused ? "" : "too many targets were not refused");
  }

  // A first start downloads every master table, one after another, and the home sends its first requests.
  bool PlayFirstStart() {
    const auto versions = Send<MstVersionDescriptor>();
    if (!versions) return false;
    for (const MstVersion& table : versions->mst_ver) Send<MstDataDescriptor>({.type = table.type}, kAtOnce);
    // The home's requests as the game sends them on its first visit.
    Send<HomeCheckDescriptor>();
    Send<OptionGetDescriptor>({}, kAtOnce);
    Send<NewFlgGetListDescriptor>({}, kAtOnce);
    Send<MissionListDescriptor>({}, kAtOnce);
    Send<PurchaseInfoDescriptor>({}, kAtOnce);
    Send<PicnicGetUserDataDescriptor>({}, kAtOnce);
    Send<MasterRoomGetDataDescriptor>({}, kAtOnce);
    Send<ShopListDescriptor>({}, kAtOnce);
    Send<TrainingInfoDescriptor>({}, kAtOnce);
    Send<PvPDescriptor>({.re_flg = 1}, kAtOnce);
    Send<MyHelperListDescriptor>({}, kAtOnce);
    return true;
  }

  template <class Descriptor>
  std::optional<typename Descriptor::Response> Send(typename Descriptor::Request request = {},
                                                    Clock::duration thinking = kThinking) {
    std::this_thread::sleep_for(thinking);
    sandbox::Sent<typename Descriptor::Response> sent = client_.Send<Descriptor>(std::move(request));
    record_.Add(Descriptor::kName, sent.time, sent.failure);
    return sent.IsAnswered() ? std::optional(std::move(sent.response)) : std::nullopt;
  }

  sandbox::SandboxClient client_;
  Record& record_;
  int number_;
};

// Clients that send their requests a byte at a time, each again once the sandbox has dropped it.
class Tricklers {
 public:
  Tricklers(int port, const Load& load) : port_(port), trickle_(load.trickle) {
    for (int i = 0; i < load.slowUploads; ++i) clients_.push_back({kSlowUploadHeaders, "param=0"});
    for (int i = 0; i < load.slowHeaders; ++i) {
      clients_.push_back({kSlowHeaders.substr(0, 1), kSlowHeaders.substr(1, kSlowHeaders.size() - 5)});
    }
  }
  Tricklers(const Tricklers&) = delete;
  ~Tricklers() {
    for (const Slow& client : clients_) close(client.socket);
  }

  // Until `isOver` and every one of them has been dropped at least once, or the time is up.
  void Run(const std::atomic<bool>& isOver, Clock::duration longest) {
    const auto end = Clock::now() + longest;
    while (!(isOver && EachWasDropped()) && Clock::now() < end) {
      for (Slow& client : clients_) Step(client);
      std::this_thread::sleep_for(kAttackersTick);
    }
  }

  bool EachWasDropped() const {
    return std::ranges::all_of(clients_, [](const Slow& client) { return client.drops > 0; });
  }
  int Drops() const {
    int drops = 0;
    for (const Slow& client : clients_) drops += client.drops;
    return drops;
  }

 private:
  struct Slow {
    std::string_view opening;
    // Sent a byte at a time after the opening.
    std::string_view trickled;
    int socket = -1;
    std::size_t sent = 0;
    Clock::time_point next;
    int drops = 0;
  };

  void Step(Slow& client) const {
    if (client.socket >= 0 && HasHungUp(client.socket)) {
      close(std::exchange(client.socket, -1));
      ++client.drops;
    }
    if (client.socket < 0) {
      client.socket = Connect(port_);
      client.sent = 0;
      send(client.socket, client.opening.data(), client.opening.size(), MSG_NOSIGNAL);
      client.next = Clock::now() + trickle_;
    } else if (Clock::now() >= client.next) {
      send(client.socket, &client.trickled.at(client.sent++ % client.trickled.size()), 1, MSG_NOSIGNAL);
      client.next = Clock::now() + trickle_;
    }
  }

  int port_;
  Clock::duration trickle_;
  std::vector<Slow> clients_;
};

// Sends a chunked body of a gibibyte, as far as the sandbox takes it, and gives its answer.
std::string SendChunkedGibibyte(int port) {
  const int socket = Connect(port);
  const std::string headers =
      "POST /corvelsv/HomeCheck.do HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
  const std::string chunk = fmt::format("{:x}\r\n{}\r\n", kChunk, std::string(kChunk, 'x'));
  bool isTaken = send(socket, headers.data(), headers.size(), MSG_NOSIGNAL) > 0;
  for (std::size_t sent = 0; sent < kChunkedChunks && isTaken && !HasHungUp(socket); ++sent) {
    isTaken = send(socket, chunk.data(), chunk.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(chunk.size());
  }
  if (isTaken) send(socket, "0\r\n\r\n", 5, MSG_NOSIGNAL);
  char answer[64] = {};
  pollfd polled{socket, POLLIN, 0};
  if (poll(&polled, 1, 2000) > 0) recv(socket, answer, sizeof(answer) - 1, 0);
  close(socket);
  return answer;
}

Clock::duration Percentile(std::vector<Clock::duration> times, double share) {
  if (times.empty()) return {};
  std::ranges::sort(times);
  return times.at(std::min(times.size() - 1, static_cast<std::size_t>(share * static_cast<double>(times.size()))));
}

void PlayUnderLoad(const Load& load) {
  const TemporaryFolder state;
  const sandbox::Secrets secrets = sandbox::ReadSecrets();
  std::optional<sandbox::Process> sandbox;
  {
    const SandboxSanitizers sanitizers;
    sandbox.emplace(state.Path(), std::vector<std::string>{});
  }
  const int port = sandbox::PortOf(sandbox->RootUrl());

  std::atomic<bool> isOver = false;
  Tricklers tricklers(port, load);
  std::thread attackers([&] { tricklers.Run(isOver, kLongestAttack); });
  std::string chunkedAnswer;
  std::thread chunked([&] { chunkedAnswer = SendChunkedGibibyte(port); });
  // Once the slow clients have all begun.
  std::this_thread::sleep_for(load.trickle * 2);

  Record record;
  const auto start = Clock::now();
  std::vector<std::thread> players;
  for (int i = 0; i < load.players; ++i) {
    players.emplace_back([&, i] {
      Player(sandbox->RootUrl(), secrets, record, i).Play(load.flow, load.battles, load.arrivals * i / load.players);
    });
  }
  for (std::thread& player : players) player.join();
  const auto played = Clock::now() - start;
  isOver = true;
  attackers.join();
  chunked.join();
  const std::size_t peak = sandbox->PeakBytes();
  // Under the sanitizers, a stop that leaked something fails.
  EXPECT_TRUE(sandbox->Stop()) << "the sandbox stopped cleanly, having leaked nothing";
  sandbox.reset();

  const auto slowest = Percentile(record.times, kPercentile);
  fmt::print(
      "{} players, {} requests in {} ms: 99% within {} ms, the slowest {} ms; {} slow clients dropped; the "
      "sandbox's memory at most {} MB\n",
      load.players, record.times.size(), std::chrono::duration_cast<milliseconds>(played).count(),
      std::chrono::duration_cast<milliseconds>(slowest).count(),
      std::chrono::duration_cast<milliseconds>(Percentile(record.times, 1)).count(), tricklers.Drops(), peak >> 20);
  // The commands whose answers were slowest, for the figures.
  std::vector<std::pair<Clock::duration, std::string_view>> commands;
  for (const auto& [command, times] : record.timesOf) commands.emplace_back(Percentile(times, kPercentile), command);
  std::ranges::sort(commands, std::greater{});
  for (const auto& [time, command] : commands | std::views::take(5)) {
    fmt::print("  {}: 99% within {} ms\n", command, std::chrono::duration_cast<milliseconds>(time).count());
  }
  if (const auto home = record.timesOf.find(HomeCheckDescriptor::kName); home != record.timesOf.end()) {
    fmt::print("  the home checks: 99% within {} ms\n",
               std::chrono::duration_cast<milliseconds>(Percentile(home->second, kPercentile)).count());
  }
  EXPECT_THAT(record.failures, testing::IsEmpty());
  EXPECT_LT(slowest, kPromptAnswer);
  EXPECT_LT(peak, kIsUnderAddressSanitizer ? load.mostMemoryUnderSanitizers : load.mostMemory);
  EXPECT_TRUE(tricklers.EachWasDropped());
  EXPECT_THAT(chunkedAnswer, testing::StartsWith("HTTP/1.1 413"));

  // Nothing lost: every player's account is stored with every battle that it cleared.
  const sandbox::Database accounts(state.Path() / sandbox::AccountStore::kFileName,
                                   sandbox::Database::Access::kReadOnly);
  std::map<std::string, int> clears;
  for (sandbox::Statement rows = accounts.Prepare("SELECT account_id, document FROM accounts"); rows.Step();) {
    const auto account = FromJson<sandbox::Account>(rows.Text(1));
    const auto quest = std::ranges::find(account.quest.progress, kFirstQuest, &Quest::quest_id);
    clears[rows.Text(0)] = quest == account.quest.progress.end() ? 0 : quest->clear_num;
  }
  ASSERT_EQ(record.accounts.size(), static_cast<std::size_t>(load.players));
  for (const std::string& account : record.accounts) {
    EXPECT_EQ(clears.contains(account) ? clears.at(account) : -1, load.battles) << account;
  }
}

TEST(SandboxLoadTest, PlayersAreAnsweredPromptlyBesideSlowAndHugeUploads) {
  PlayUnderLoad({.flow = Flow::kBattles,
                 .players = 10,
                 .arrivals = seconds(3),
                 .battles = 2,
                 .slowUploads = 40,
                 .slowHeaders = 40,
                 .trickle = milliseconds(500)});
}

TEST(SandboxLoadTest, DISABLED_TwoHundredPlayersAreAnsweredPromptlyBesideSlowAndHugeUploads) {
  PlayUnderLoad({.flow = Flow::kBattles,
                 .players = 200,
                 .arrivals = seconds(10),
                 .battles = 5,
                 .slowUploads = 40,
                 .slowHeaders = 40,
                 .trickle = seconds(4)});
}

// The game's flow at the size of `./check`. The sandbox takes some 80 MB for it in the dev build, most of it the
// arenas of its threads' allocations, and some 430 MB under the sanitizers, most of it what AddressSanitizer keeps for
// each thread to catch a use of a call's stack after it has returned and the shadow of what is in use. The bounds
// leave some 50 MB above that (70 MB under the sanitizers): a command that kept 64 KiB of each master table that it
// served went past both, and one that lost what it allocated fails at the stop under the sanitizers.
TEST(SandboxLoadTest, PlayersOfTheGamesFlowAreAnsweredPromptly) {
  PlayUnderLoad({.flow = Flow::kGame,
                 .players = 10,
                 .arrivals = seconds(3),
                 .battles = 2,
                 .slowUploads = 40,
                 .slowHeaders = 40,
                 .trickle = milliseconds(500),
                 .mostMemory = std::size_t{130} << 20,
                 .mostMemoryUnderSanitizers = std::size_t{500} << 20});
}

// Players who follow one another and list their follows while they play: a list or a follow reads the players it
// names and holds none of them, so that their own requests go on beside it.
TEST(SandboxLoadTest, PlayersWhoFollowOneAnotherAreAnsweredPromptly) {
  PlayUnderLoad({.flow = Flow::kFollows,
                 .players = 10,
                 .arrivals = seconds(3),
                 .battles = 2,
                 .slowUploads = 10,
                 .slowHeaders = 10,
                 .trickle = milliseconds(500)});
}

TEST(SandboxLoadTest, DISABLED_AHundredPlayersWhoFollowOneAnotherAreAnsweredPromptly) {
  PlayUnderLoad({.flow = Flow::kFollows,
                 .players = 100,
                 .arrivals = seconds(5),
                 .battles = 5,
                 .slowUploads = 10,
                 .slowHeaders = 10,
                 .trickle = seconds(4)});
}

TEST(SandboxLoadTest, DISABLED_TwoHundredPlayersOfTheGamesFlowAreAnsweredPromptly) {
  PlayUnderLoad({.flow = Flow::kGame,
                 .players = 200,
                 .arrivals = seconds(10),
                 .battles = 5,
                 .slowUploads = 40,
                 .slowHeaders = 40,
                 .trickle = seconds(4)});
}

}  // namespace
