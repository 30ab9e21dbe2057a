// A first start, cut short by SIGKILL at a spread of moments in the client or the sandbox, and the start after it.
#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/record.h"
#include "sandbox/state/account_store.h"
#include "tests/robustness/drive_process.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using robustness::Drive;
using robustness::GameMoment;
using robustness::KillWhen;
using robustness::Victim;

constexpr std::string_view kAccountKey = "orvfw_login_account_";

// From a cold start through the title to the home.
constexpr std::string_view kFirstStart = "include {}/tests/journeys/to-game.steps\nsettle until scene Home\n";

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
      for (const auto& [key, value] : FromJson<robustness::StoredPreferences>(*preferences).texts) {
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

  // A whole first start on a device of its own, to learn when it begins and ends in the game's own time, which goes
  // the same in every first start.
  std::pair<std::int64_t, std::int64_t> TimeAFirstStart() {
    Drive drive(Device(), script_);
    std::optional<std::int64_t> begun;
    drive.WaitFor([&] {
      if (!begun) begun = drive.GameTime();
      return false;
    });
    EXPECT_EQ(drive.Wait(), 0) << Log();
    EXPECT_TRUE(begun);
    const std::pair<std::int64_t, std::int64_t> span{begun.value_or(0), drive.GameTime().value_or(0)};
    fs::remove_all(Device());
    return span;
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

TEST_F(FirstStartKillTest, KillingEitherSideAtAnyMomentLosesNoStoredAccount) {
  const auto [begins, ends] = TimeAFirstStart();
  ASSERT_FALSE(HasFailure());
  // Spread over the whole start in the game's own time, from its first frame to the home, and closest where the
  // account is made, in the first third.
  constexpr double kShares[] = {0.05, 0.12, 0.2, 0.28, 0.4, 0.6, 0.85};
  for (const Victim victim : {Victim::kClient, Victim::kSandbox}) {
    const std::string_view side = robustness::NameOf(victim);
    for (const double share : kShares) {
      Drive drive(Device(), script_);
      GameMoment when(drive, static_cast<double>(begins) + static_cast<double>(ends - begins) * share);
      KillWhen(drive, victim, [&] { return when.HasCome(); });
      ExpectTheNextStartWorks(Read(), fmt::format("{} killed at {}% of a first start", side, share * 100));
    }
    // The moments that matter most: the sandbox sets up its database, before the game's first frame, the server has
    // just stored the account, and the client has.
    const fs::path database = Device() / "server" / sandbox::AccountStore::kFileName;
    const std::pair<std::string_view, std::function<bool()>> kMoments[] = {
        {"the sandbox has made its database", [&] { return fs::exists(database); }},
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
