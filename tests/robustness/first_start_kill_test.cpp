// A first start, cut short by SIGKILL at a spread of moments in the client or the sandbox, and the start after it.
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/numbers.h"
#include "engine/base/record.h"
#include "engine/base/text.h"
#include "sandbox/state/account_store.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Longer than any start of the game in the slowest build, sanitizers included.
constexpr auto kLongestStart = std::chrono::minutes(3);
constexpr auto kPoll = milliseconds(1);
// What the client may still do after its sandbox has died, before it too is gone.
constexpr auto kClientAfterSandbox = milliseconds(300);
constexpr std::string_view kAccountKey = "orvfw_login_account_";

// From a cold start through the title to the home.
constexpr std::string_view kFirstStart = "include {}/tests/journeys/to-game.steps\nsettle until scene Home\n";

// What the client has stored of its account.
struct StoredPreferences {
  std::map<std::string, std::string> texts;
  RECORD(texts);
};

// A quorrel-drive on the folders of one device and its server.
class Drive {
 public:
  Drive(const fs::path& folder, const fs::path& script) {
    const fs::path program = ProgramFolder() / "quorrel-drive";
    std::vector<std::string> arguments = {program,   "--data-dir",      folder / "client",
                                          "--state", folder / "server", script};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string log = folder / "drive.log";
    fs::create_directories(folder);
    id_ = fork();
    if (id_ == 0) {
      const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
      if (output < 0) _exit(EXIT_FAILURE);
      dup2(output, STDOUT_FILENO);
      dup2(output, STDERR_FILENO);
      execv(argv[0], argv.data());
      _exit(EXIT_FAILURE);
    }
  }
  Drive(const Drive&) = delete;
  ~Drive() {
    if (!exitCode_) Kill();
  }

  // Its sandbox, once it has started one.
  std::optional<pid_t> Sandbox() const {
    const std::string children = ReadFile(fmt::format("/proc/{0}/task/{0}/children", id_)).value_or("");
    const std::optional<int> child = ParseInt(Trim(children.substr(0, children.find(' '))));
    return child > 0 ? child : std::nullopt;
  }

  bool HasEnded() {
    int status = 0;
    if (!exitCode_ && waitpid(id_, &status, WNOHANG) == id_) {
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return exitCode_.has_value();
  }

  // Its exit code, or minus its signal; nothing when it takes too long.
  std::optional<int> Wait() {
    const auto end = Clock::now() + kLongestStart;
    while (!HasEnded() && Clock::now() < end) std::this_thread::sleep_for(kPoll);
    return exitCode_;
  }

  void Kill() {
    if (HasEnded()) return;
    kill(id_, SIGKILL);
    Wait();
  }

 private:
  pid_t id_ = 0;
  std::optional<int> exitCode_;
};

// What survives on the two sides.
struct Stored {
  std::string clientAccount;
  std::set<std::string> serverAccounts;
};

class FirstStartKillTest : public testing::Test {
 protected:
  FirstStartKillTest() { WriteFile(script_, fmt::format(kFirstStart, fs::current_path().string())); }

  fs::path Device() const { return folder_ / "device"; }

  // Once both sides have ended, the test opens the database to write, so that SQLite can recover the log that a kill
  // leaves, which a reader alone may not.
  Stored Read(sandbox::Database::Access access = sandbox::Database::Access::kReadWrite) const {
    Stored stored;
    const std::optional<std::string> preferences = ReadFile(Device() / "client/data/preferences.json");
    if (preferences) {
      for (const auto& [key, value] : FromJson<StoredPreferences>(*preferences).texts) {
        if (key.starts_with(kAccountKey) && !value.empty()) stored.clientAccount = value;
      }
    }
    // The sandbox makes the file, and then its tables. A damaged database fails the test here, and would keep the
    // sandbox from starting.
    const fs::path database = Device() / "server" / sandbox::AccountStore::kFileName;
    if (!fs::exists(database)) return stored;
    const sandbox::Database accounts(database, access);
    if (!accounts.HasTable("accounts")) return stored;
    sandbox::Statement ids = accounts.Prepare("SELECT account_id FROM accounts");
    while (ids.Step()) stored.serverAccounts.insert(ids.Text(0));
    return stored;
  }

  // A look while the sandbox runs only times the kill. It only reads, and may catch the database while SQLite is still
  // setting up its log: that look sees nothing yet. Damage shows in the reads after the kill.
  Stored Peek() const {
    try {
      return Read(sandbox::Database::Access::kReadOnly);
    } catch (const Error&) {
      return {};
    }
  }

  std::string Log() const { return ReadFile(Device() / "drive.log").value_or(""); }

  // A whole first start on a device of its own, to learn how long one takes here.
  Clock::duration TimeAFirstStart() {
    const auto start = Clock::now();
    EXPECT_EQ(Drive(Device(), script_).Wait(), 0) << Log();
    const auto length = Clock::now() - start;
    fs::remove_all(Device());
    return length;
  }

  // The start after the kill reaches the home, on the account that the client had stored if it had one.
  void ExpectTheNextStartWorks(const Stored& before, const std::string& moment) {
    ASSERT_EQ(Drive(Device(), script_).Wait(), 0) << moment << "\n" << Log();
    const Stored after = Read();
    EXPECT_FALSE(after.clientAccount.empty()) << moment;
    EXPECT_TRUE(after.serverAccounts.contains(after.clientAccount)) << moment;
    EXPECT_TRUE(std::ranges::includes(after.serverAccounts, before.serverAccounts)) << moment;
    if (!before.clientAccount.empty()) {
      EXPECT_EQ(after.clientAccount, before.clientAccount) << moment;
      EXPECT_EQ(after.serverAccounts, before.serverAccounts) << moment;
    } else {
      // Only the account that the server made as the client died may be left without its device.
      EXPECT_LE(after.serverAccounts.size(), before.serverAccounts.size() + 1) << moment;
    }
    fs::remove_all(Device());
  }

  TemporaryFolder folder_;
  fs::path script_ = folder_ / "first-start.journey";
};

enum class Victim { kClient, kSandbox };

// Kills the victim when the moment has come, and the client in any case, as a power cut of the server's machine
// leaves a client that the player then closes.
void KillWhen(Drive& drive, Victim victim, const std::function<bool()>& moment) {
  const auto end = Clock::now() + kLongestStart;
  // The driver starts its sandbox a little after its own start.
  const auto hasCome = [&] { return moment() && (victim == Victim::kClient || drive.Sandbox()); };
  while (!hasCome() && !drive.HasEnded() && Clock::now() < end) std::this_thread::sleep_for(kPoll);
  if (victim == Victim::kSandbox) {
    if (const std::optional<pid_t> sandbox = drive.Sandbox()) kill(*sandbox, SIGKILL);
    std::this_thread::sleep_for(kClientAfterSandbox);
  }
  drive.Kill();
}

TEST_F(FirstStartKillTest, KillingEitherSideAtAnyMomentLosesNoStoredAccount) {
  const Clock::duration length = TimeAFirstStart();
  ASSERT_FALSE(HasFailure());
  // Spread over the whole start, from the sandbox's start-up to the home, and closest where the account is made, in
  // the first third.
  constexpr double kShares[] = {0.05, 0.12, 0.2, 0.28, 0.4, 0.6, 0.85};
  for (const Victim victim : {Victim::kClient, Victim::kSandbox}) {
    const std::string side = victim == Victim::kClient ? "client" : "sandbox";
    for (const double share : kShares) {
      Drive drive(Device(), script_);
      const auto when = Clock::now() + std::chrono::duration_cast<Clock::duration>(length * share);
      KillWhen(drive, victim, [&] { return Clock::now() >= when; });
      ExpectTheNextStartWorks(Read(), fmt::format("{} killed at {}% of a first start", side, share * 100));
    }
    // The moments that matter most: the server has just stored the account, and the client has.
    const std::pair<std::string_view, std::function<bool()>> kMoments[] = {
        {"the server has stored the account", [&] { return !Peek().serverAccounts.empty(); }},
        {"the client has stored the account", [&] { return !Peek().clientAccount.empty(); }},
    };
    for (const auto& [name, moment] : kMoments) {
      Drive drive(Device(), script_);
      KillWhen(drive, victim, moment);
      ExpectTheNextStartWorks(Read(), fmt::format("{} killed as soon as {}", side, name));
    }
  }
}

}  // namespace
