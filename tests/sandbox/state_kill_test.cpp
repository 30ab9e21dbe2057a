// The accounts' database under kills: a sandbox killed during any kind of write (a new account, two accounts, a
// follow, a co-op event's document, one account, and the checkpoints that the writes bring) leaves a database that
// is whole and holds exactly what a run that was never killed holds after the same requests.
#include <chrono>
#include <csignal>
#include <limits>
#include <random>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;
using std::chrono::microseconds;
using std::chrono::steady_clock;

// What a step writes besides its exchange.
enum class Write { kNewAccount, kTwoAccounts, kFollow, kCoopEvent, kOneAccount };
constexpr int kWrites = 5;
// The first two steps register the accounts that the others change.
constexpr int kFirstAccounts = 2;

// A command of these tests alone, which writes as its kind says.
struct TestWriteRequest : Request {
  int kind = 0;
  std::string other;
  REQUEST_RECORD(kind, other);
};

struct TestWriteDescriptor {
  using Request = TestWriteRequest;
  using Response = Protocol::Response;
  static constexpr ORVFW::Http::Endpoint kEndpoint{.url = "TestStateWrite.do"};
};

void OnTestWrite(Call& call, const TestWriteRequest& request, Response&) {
  Account& caller = call.GetAccount();
  const auto mark = static_cast<int>(request._tm_);
  switch (static_cast<Write>(request.kind)) {
    case Write::kTwoAccounts: {
      Account* other = call.OpenOther(request.other);
      Require(other != nullptr, "沒有這位玩家");
      other->profile.options.push_back(mark);
      caller.profile.options.push_back(mark);
      break;
    }
    case Write::kFollow: {
      const int follower = caller.holdings.player.friend_id;
      const int followed = call.server.accounts.Find(request.other).value().holdings.player.friend_id;
      if (call.server.accounts.FollowsOf(follower).empty()) {
        call.server.accounts.PutFollow({follower, followed, call.now});
      } else {
        call.server.accounts.RemoveFollow(follower, followed);
      }
      break;
    }
    case Write::kCoopEvent:
      call.server.accounts.PutCoopEvent(mark % 3,
                                        fmt::format(R"({{"mark":{},"pad":"{}"}})", mark, std::string(mark, 'p')));
      break;
    default:
      caller.profile.options.push_back(mark);
  }
}
[[maybe_unused]] const bool kIsServed =
    AddCommand(TestWriteDescriptor::kEndpoint, &RunHandler<TestWriteDescriptor, &OnTestWrite>);

Write WriteOf(std::int64_t step) {
  return step <= kFirstAccounts ? Write::kNewAccount : static_cast<Write>((step - kFirstAccounts - 1) % kWrites);
}

// Every row of every table, in order, and what SQLite says of the file.
std::vector<std::string> Dump(const fs::path& folder) {
  const Database database(folder / AccountStore::kFileName, Database::Access::kReadOnly);
  std::vector<std::string> rows;
  Statement check = database.Prepare("PRAGMA integrity_check");
  rows.push_back(check.Step() ? check.Text(0) : "no answer");
  const auto add = [&](Statement all) {
    while (all.Step()) rows.push_back(all.Text(0));
  };
  add(database.Prepare("SELECT account_id || document FROM accounts ORDER BY account_id"));
  add(database.Prepare("SELECT account_id || sender || endpoint || request || answer FROM exchanges ORDER BY 1"));
  add(database.Prepare("SELECT follower || ' ' || followed || ' ' || since FROM follows ORDER BY 1"));
  add(database.Prepare("SELECT event_id || document FROM coop_events ORDER BY event_id"));
  return rows;
}

// The last step that the database holds: each step is the last exchange of the account that sent it.
std::int64_t LastStepIn(const fs::path& folder) {
  const Database database(folder / AccountStore::kFileName, Database::Access::kReadOnly);
  Statement last = database.Prepare("SELECT max(json_extract(request, '$._tm_')) FROM exchanges");
  return last.Step() ? last.Integer(0) : 0;
}

// As LastStepIn, of a database that a running sandbox may still be making: none yet is step 0.
std::int64_t StoredStep(const fs::path& folder) {
  if (!fs::exists(folder / AccountStore::kFileName)) return 0;
  try {
    return LastStepIn(folder);
  } catch (const std::exception&) {
    return 0;
  }
}

class StateKillTest : public SandboxTest {
 protected:
  // Sends the steps from the first on, up to `last`.
  void RunSteps(std::int64_t last) {
    std::vector<RegistAccountResponse> accounts;
    for (std::int64_t step = 1; step <= last; ++step) {
      if (WriteOf(step) == Write::kNewAccount) {
        me = {};
        me = Deliver<RegistAccountResponse>(Compose<RegistAccountDescriptor>({{._tm_ = step}}));
        accounts.push_back(me);
        continue;
      }
      me = accounts.back();
      const std::string& other = accounts.at(accounts.size() - 2).account_id;
      Deliver(Compose<TestWriteDescriptor>({{._tm_ = step}, static_cast<int>(WriteOf(step)), other}));
    }
  }

  // A run in its own folder that is killed a moment after it has stored the given step, and what it left. The kill
  // waits for the step rather than for a time, so that a slow machine cuts the same writes as a quick one.
  fs::path KilledRun(std::int64_t afterStep, microseconds moment) {
    const fs::path folder = runs / fmt::format("run{}", ++runs_);
    const pid_t child = fork();
    if (child == 0) {
      options.stateFolder = folder;
      Restart();
      RunSteps(std::numeric_limits<std::int64_t>::max());
    }
    const auto deadline = steady_clock::now() + std::chrono::seconds(60);
    while (StoredStep(folder) < afterStep && steady_clock::now() < deadline)
      std::this_thread::sleep_for(microseconds(200));
    std::this_thread::sleep_for(moment);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return folder;
  }

  std::vector<std::string> CleanRun(std::int64_t steps) {
    const fs::path folder = runs / fmt::format("run{}", ++runs_);
    options.stateFolder = folder;
    Restart();
    RunSteps(steps);
    server.reset();
    return Dump(folder);
  }

  TemporaryFolder runs;

 private:
  int runs_ = 0;
};

// The kills come at seeded moments until each kind of write has been cut at least once.
TEST_F(StateKillTest, AKillDuringAnyWriteLeavesWhatACleanRunOfTheSameRequestsLeaves) {
  constexpr int kLeastRuns = 6;
  constexpr int kMostRuns = 40;
  server.reset();
  std::mt19937 moments(20260610);
  std::uniform_int_distribution<std::int64_t> step(0, 4 * kWrites);
  std::uniform_int_distribution<int> time(0, 3000);
  std::set<Write> cut;
  for (int run = 0; run < kMostRuns && (run < kLeastRuns || cut.size() < kWrites); ++run) {
    const microseconds after(time(moments));
    const fs::path killed = KilledRun(step(moments), after);
    if (!fs::exists(killed / AccountStore::kFileName)) continue;
    // As the next start opens it: SQLite recovers the log that the kill left.
    options.stateFolder = killed;
    Restart();
    server.reset();
    const std::int64_t steps = LastStepIn(killed);
    cut.insert(WriteOf(steps + 1));
    EXPECT_TRUE(Dump(killed) == CleanRun(steps)) << after.count() << " µs, " << steps << " steps";
  }
  EXPECT_EQ(cut.size(), static_cast<std::size_t>(kWrites));
}

}  // namespace
}  // namespace sandbox
