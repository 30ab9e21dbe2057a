// The accounts' database: each request is stored whole or not at all, a retry is answered again, and the account
// files of an older sandbox are carried over.
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <thread>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

// A command of these tests alone: it marks the caller's account and another one, and can fail on the way.
struct MarkBothRequest : Request {
  std::string other;
  int mark = 0;
  // Throws after both accounts have been changed.
  int fail_midway = 0;
  // Gives the other account the caller's friend id, which the database refuses as it stores the second account.
  int clash = 0;
  REQUEST_RECORD(other, mark, fail_midway, clash);
};

struct MarkBothDescriptor {
  using Request = MarkBothRequest;
  using Response = Protocol::Response;
  static constexpr ORVFW::Http::Endpoint kEndpoint{.url = "TestMarkBoth.do"};
};

void OnMarkBoth(Call& call, const MarkBothRequest& request, Response&) {
  Account* other = call.OpenOther(request.other);
  Require(other != nullptr, "沒有這位玩家");
  call.GetAccount().profile.options.push_back(request.mark);
  other->profile.options.push_back(request.mark);
  if (request.clash) other->holdings.player.friend_id = call.GetAccount().holdings.player.friend_id;
  if (request.fail_midway) throw std::runtime_error("the handler fails after its changes");
}
[[maybe_unused]] const bool kIsServed =
    AddCommand(MarkBothDescriptor::kEndpoint, &RunHandler<MarkBothDescriptor, &OnMarkBoth>);

class AccountStoreTest : public SandboxTest {
 protected:
  AccountStoreTest() {
    Register();
    other_ = me;
    Register();
  }

  std::vector<int> MarksOf(const std::string& accountId) const {
    return server->accounts.Find(accountId).value().profile.options;
  }
  std::vector<int> MyMarks() const { return MarksOf(me.account_id); }
  std::vector<int> OtherMarks() const { return MarksOf(other_.account_id); }

  Message MarkBoth(int mark, MarkBothRequest request = {}) {
    request.other = other_.account_id;
    request.mark = mark;
    return Compose<MarkBothDescriptor>(request);
  }

  RegistAccountResponse other_;
};

TEST_F(AccountStoreTest, TwoAccountsChangedInOneRequestAreStoredTogether) {
  const std::vector<int> before = MyMarks();
  EXPECT_FALSE(Deliver(MarkBoth(7)).IsError());
  EXPECT_EQ(MyMarks().back(), 7);
  EXPECT_EQ(OtherMarks().back(), 7);

  // The caller's account is written first; the other's fails, and takes the caller's with it.
  EXPECT_TRUE(Deliver(MarkBoth(8, {.clash = 1})).IsError());
  EXPECT_EQ(MyMarks().back(), 7);
  EXPECT_EQ(OtherMarks().back(), 7);
  EXPECT_EQ(MyMarks().size(), before.size() + 1);
}

TEST_F(AccountStoreTest, AHandlerThatThrowsMidwayLeavesNothing) {
  const std::string mine = ToJson(Stored());
  const std::string others = ToJson(server->accounts.Find(other_.account_id).value());
  const Message message = MarkBoth(9, {.fail_midway = 1});
  EXPECT_EQ(Deliver(message).error_code->id, ToInt(ErrorId::kServerFault));
  EXPECT_EQ(ToJson(Stored()), mine);
  EXPECT_EQ(ToJson(server->accounts.Find(other_.account_id).value()), others);
}

TEST_F(AccountStoreTest, ARetriedRequestGetsTheSameAnswerAndChangesNothingTwice) {
  const std::size_t marks = MyMarks().size();
  const Message first = MarkBoth(3);
  const std::string answer = server->Answer(first).body;
  for (const bool restarts : {false, true}) {
    if (restarts) Restart();
    EXPECT_EQ(server->Answer(first).body, answer) << restarts;
    EXPECT_EQ(MyMarks().size(), marks + 1) << restarts;
    EXPECT_EQ(OtherMarks().size(), marks + 1) << restarts;
  }
}

// A registration names no account: its sender is the device, by the mark in its cookie. Two devices that send the
// same text, as two first starts at the same tick do, get an account each; a device without a mark is never answered
// from another's exchange.
TEST_F(AccountStoreTest, ARetryIsMatchedOnItsSenderAsWellAsItsText) {
  me = {};
  const Message sent = Compose<RegistAccountDescriptor>();
  const std::string first = Deliver<RegistAccountResponse>(sent).account_id;
  EXPECT_EQ(Deliver<RegistAccountResponse>(sent).account_id, first);

  Message fromElsewhere = sent;
  fromElsewhere.client = "fedcba9876543210fedcba9876543210";
  const std::string second = Deliver<RegistAccountResponse>(fromElsewhere).account_id;
  EXPECT_NE(second, first);
  EXPECT_EQ(Deliver<RegistAccountResponse>(fromElsewhere).account_id, second);
  Message unmarked = sent;
  unmarked.client.clear();
  const std::string third = Deliver<RegistAccountResponse>(unmarked).account_id;
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
}

TEST_F(AccountStoreTest, FindsAnAccountByEachOfItsIds) {
  const Account stored = Stored();
  const Identity& identity = stored.identity;
  const auto idOf = [](const std::optional<Account>& account) {
    return account ? account->identity.account_id : std::string("none");
  };
  AccountStore& accounts = server->accounts;
  EXPECT_EQ(idOf(accounts.Find(me.account_id)), me.account_id);
  EXPECT_EQ(idOf(accounts.FindByFriendId(stored.holdings.player.friend_id)), me.account_id);
  EXPECT_EQ(idOf(accounts.FindByTransferId(identity.transfer_id)), me.account_id);
  EXPECT_EQ(idOf(accounts.FindByDevice(identity.uuid)), me.account_id);
  for (const std::string& nothing : {std::string(), std::string("' OR 1=1 --"), other_.uuid + "x"}) {
    EXPECT_EQ(idOf(accounts.Find(nothing)), "none") << nothing;
    EXPECT_EQ(idOf(accounts.FindByTransferId(nothing)), "none") << nothing;
    EXPECT_EQ(idOf(accounts.FindByDevice(nothing)), "none") << nothing;
    EXPECT_EQ(idOf(accounts.FindByBinding(nothing)), "none") << nothing;
  }
  EXPECT_EQ(idOf(accounts.FindByFriendId(0)), "none");

  // A device that the account has moved away from still finds it; a binding finds its account.
  Account moved = stored;
  moved.identity.superseded_uuids.push_back("old-device");
  moved.identity.bindings[3] = "3:6c6f63616c";
  AccountStore::Transaction(accounts).Commit({&moved, 1});
  EXPECT_EQ(idOf(accounts.FindByDevice("old-device")), me.account_id);
  EXPECT_EQ(idOf(accounts.FindByBinding("3:6c6f63616c")), me.account_id);
  EXPECT_EQ(idOf(accounts.FindByDevice(other_.uuid)), other_.account_id);
}

// The look-ups by what lies inside the documents follow each commit from the first look-up on, and a start reads the
// same from the stored documents: an account is found by what it holds now, never by what it held.
TEST_F(AccountStoreTest, TheLookUpsInsideTheDocumentsFollowEachCommitAndTheStart) {
  const struct {
    std::string_view name;
    std::function<void(Account&, int)> hold;
    // Whether the account is found by what it held in the round.
    std::function<bool(const AccountStore&, int)> finds;
  } lookUps[] = {
      {"a PvP season", [](Account& a, int round) { a.pvp.seasons.push_back({.season_id = 100 + round}); },
       [&](const AccountStore& s, int round) { return Contains(s.InPvpSeason(100 + round), me.account_id); }},
      {"a dojo season", [](Account& a, int round) { a.training.best.push_back({.season_id = 200 + round}); },
       [&](const AccountStore& s, int round) { return Contains(s.TrainedIn(200 + round), me.account_id); }},
      {"a store's transaction",
       [](Account& a, int round) { a.purchase.records.push_back({.transaction_id = fmt::format("t-{}", round)}); },
       [](const AccountStore& s, int round) { return s.HoldsTransaction(fmt::format("t-{}", round)); }},
      {"a device moved away from",
       [](Account& a, int round) { a.identity.superseded_uuids.push_back(fmt::format("device-{}", round)); },
       [&](const AccountStore& s, int round) {
         const std::optional<Account> found = s.FindByDevice(fmt::format("device-{}", round));
         return found && found->identity.account_id == me.account_id;
       }},
      {"a binding", [](Account& a, int round) { a.identity.bindings[3] = fmt::format("3:{}", round); },
       [&](const AccountStore& s, int round) {
         const std::optional<Account> found = s.FindByBinding(fmt::format("3:{}", round));
         return found && found->identity.account_id == me.account_id;
       }},
  };
  const Account first = Stored();
  for (const auto& lookUp : lookUps) {
    SCOPED_TRACE(lookUp.name);
    EXPECT_FALSE(lookUp.finds(server->accounts, 1)) << "before";
  }
  for (const int round : {1, 2}) {
    Account changed = first;
    for (const auto& lookUp : lookUps) lookUp.hold(changed, round);
    // The least PelkaStatus total reported, then none.
    changed.party.total_status = round == 1 ? 1 : 0;
    AccountStore::Transaction(server->accounts).Commit({&changed, 1});
    for (const bool isRestarted : {false, true}) {
      if (isRestarted) Restart();
      for (const auto& lookUp : lookUps) {
        SCOPED_TRACE(fmt::format("{} in round {}{}", lookUp.name, round, isRestarted ? ", after a start" : ""));
        EXPECT_TRUE(lookUp.finds(server->accounts, round));
        EXPECT_FALSE(lookUp.finds(server->accounts, round + 1)) << "by what it holds next";
        if (round == 2) EXPECT_FALSE(lookUp.finds(server->accounts, 1)) << "by what it held";
      }
      EXPECT_EQ(Contains(server->accounts.WithPelkaStatus(), me.account_id), round == 1)
          << "a PelkaStatus total in round " << round << (isRestarted ? ", after a start" : "");
    }
  }
}

// An account that others read is read from the file once, and kept as each commit stores it: a reading that was
// under way as the account was stored never takes the place of what was stored.
TEST_F(AccountStoreTest, AnAccountReadByOthersIsKeptAsLastStored) {
  AccountStore& accounts = server->accounts;
  const std::shared_ptr<const Account> first = accounts.Read(me.account_id);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(accounts.Read(me.account_id).get(), first.get()) << "read once";
  EXPECT_EQ(accounts.Read("nobody"), nullptr);

  // One thread stores the account again and again, and reads it after each commit, while another reads it.
  constexpr int kCommits = 300;
  std::atomic<bool> isOver = false;
  std::thread reader([&] {
    while (!isOver) accounts.Read(me.account_id);
  });
  Account changed = Stored();
  std::vector<std::string> stale;
  for (int commit = 1; commit <= kCommits; ++commit) {
    changed.holdings.player.player_name = fmt::format("名字{}", commit);
    AccountStore::Transaction(accounts).Commit({&changed, 1});
    const std::string read = accounts.Read(me.account_id)->holdings.player.player_name;
    if (read != changed.holdings.player.player_name) stale.push_back(read + " after " + std::to_string(commit));
  }
  isOver = true;
  reader.join();
  EXPECT_THAT(stale, testing::IsEmpty());
}

// The sums that waiting notes add, by mark, follow their rows: a note left adds to its kind's sum at its mark, and one
// put out of its place by another of its key, or by the latest of its kind, takes its amount away, as one taken in
// does; a start reads them as stored. A note that adds to none, as an older sandbox left them, is given beside them.
constexpr std::string_view kSummedKind = "summed";

TEST_F(AccountStoreTest, TheSumsOfWaitingNotesFollowTheirRows) {
  const std::string owner = other_.account_id;
  const auto leave = [&](std::string document, NoteKeeping keeping, std::string_view kind = kSummedKind) {
    AccountStore::Transaction transaction(server->accounts);
    server->accounts.LeaveNote(owner, kind, std::move(document), std::move(keeping));
    transaction.Commit(std::vector<Account>{});
  };
  const auto sum = [](std::int64_t mark, std::int64_t amount) { return NoteSum{.mark = mark, .amount = amount}; };
  using Sums = std::map<std::int64_t, std::int64_t>;
  const struct {
    const char* step;
    std::function<void()> act;
    Sums sums;
    std::vector<std::string> unsummed;
  } kSteps[] = {
      {"three left, two on one mark, and one of another kind",
       [&] {
         leave("a", {.sum = sum(1, 5)});
         leave("b", {.sum = sum(1, 2)});
         leave("c", {.sum = sum(2, 7)});
         leave("x", {.sum = sum(1, 100)}, "other");
       },
       {{1, 7}, {2, 7}},
       {}},
      {"one that adds to none", [&] { leave("d", {}); }, {{1, 7}, {2, 7}}, {"d"}},
      {"one in the place of another of its key",
       [&] {
         leave("e", {.key = "k", .sum = sum(2, 1)});
         leave("f", {.key = "k", .sum = sum(3, 4)});
       },
       {{1, 7}, {2, 7}, {3, 4}},
       {"d"}},
      {"the latest three of the kind kept", [&] { leave("g", {.most = 3, .sum = sum(3, 1)}); }, {{3, 5}}, {"d"}},
      {"a start", [&] { Restart(); }, {{3, 5}}, {"d"}},
      {"all taken in",
       [&] {
         AccountStore::Transaction transaction(server->accounts);
         const Account account = server->accounts.Find(owner).value();
         for (const AccountStore::Note& note : server->accounts.NotesFor(owner)) {
           server->accounts.TakeNote(owner, note.id);
         }
         transaction.Commit({&account, 1});
       },
       {},
       {}},
  };
  for (const auto& [step, act, sums, unsummed] : kSteps) {
    act();
    const AccountStore::NoteSums read = server->accounts.SumsFor(owner, kSummedKind);
    EXPECT_EQ(read.by_mark, sums) << step;
    EXPECT_EQ(Select(read.unsummed, &AccountStore::Note::document), unsummed) << step;
  }
  server.reset();
  const Database database(state.Path() / AccountStore::kFileName, Database::Access::kReadOnly);
  Statement rows = database.Prepare("SELECT count(*) FROM note_sums");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Integer(0), 0) << "no sum is left of notes taken in";
}

// An older sandbox kept each account in a file named by its friend id, with the last exchange inside.
void WriteAccountFile(const std::filesystem::path& folder, const Account& account, const Exchange& exchange) {
  std::string json = ToJson(account);
  json.pop_back();
  json += R"(,"last_exchange":)" + ToJson(exchange) + "}";
  WriteFile(folder / fmt::format("{}.json", account.holdings.player.friend_id), json);
}

TEST_F(AccountStoreTest, ACarriedOverFolderKeepsItsAccountsAndTheirLastAnswers) {
  const Account mine = Stored();
  const Account others = server->accounts.Find(other_.account_id).value();
  const TemporaryFolder older;
  const Exchange exchange{.endpoint = "OptionGet.do", .request = R"({"_tm_":5})", .answer = R"({"server_time":1})"};
  WriteAccountFile(older / "accounts", mine, exchange);
  WriteAccountFile(older / "accounts", others, {});
  WriteFile(older / "accounts/notes.txt", "not an account");

  options.stateFolder = older.Path();
  Restart();
  EXPECT_EQ(ToJson(Stored()), ToJson(mine));
  EXPECT_EQ(ToJson(server->accounts.Find(other_.account_id).value()), ToJson(others));
  EXPECT_EQ(server->accounts.FindAnswer(AccountSender(mine.identity.account_id), exchange.endpoint, exchange.request),
            exchange.answer);
  EXPECT_FALSE(std::filesystem::exists(older / "accounts"));
  EXPECT_TRUE(std::filesystem::exists(older / "accounts.carried-over" / "notes.txt"));

  // A start that was cut short after the carrying over and before the renaming carries nothing over again: the
  // database has changed since and stays as it is.
  EXPECT_FALSE(Deliver(MarkBoth(77)).IsError());
  const std::string changed = ToJson(Stored());
  std::filesystem::copy(older / "accounts.carried-over", older / "accounts");
  Restart();
  EXPECT_EQ(ToJson(Stored()), changed);
  EXPECT_TRUE(std::filesystem::exists(older / "accounts.carried-over.2"));
}

TEST_F(AccountStoreTest, ADamagedDatabaseStopsTheStart) {
  const TemporaryFolder damaged;
  WriteFile(damaged / AccountStore::kFileName, std::string(4096, 'x'));
  options.stateFolder = damaged.Path();
  EXPECT_THROW(Restart(), Error);
}

TEST_F(AccountStoreTest, TheDatabaseIsReadableByItsOwnerAlone) {
  const auto permissions = std::filesystem::status(state / AccountStore::kFileName).permissions();
  EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
}

// A sandbox that is killed at any moment leaves each request whole or absent: both accounts carry every mark, or
// neither does. A loaded machine may start the sandbox too slowly for the first kills to come after a request, so the
// runs grow longer until some requests have been answered.
TEST_F(AccountStoreTest, AKillInTheMiddleOfRequestsLeavesEachWholeOrAbsent) {
  using std::chrono::milliseconds;
  constexpr int kLeastRuns = 3;
  constexpr int kMostRuns = 12;
  int mark = 100;
  for (int run = 0; run < kMostRuns && (run < kLeastRuns || MyMarks().size() <= 3U); ++run) {
    const milliseconds runTime(20 + 30 * run);
    server.reset();
    const pid_t child = fork();
    if (child == 0) {
      Restart();
      for (;;) server->Answer(MarkBoth(++mark));
    }
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(runTime);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    Restart();
    EXPECT_EQ(MyMarks(), OtherMarks()) << runTime.count();
    mark += 1000;
  }
  EXPECT_GT(MyMarks().size(), 3U);
}

// While it lives, every file that SQLite opens syncs slowly, as on a disk that others keep busy: each sync waits
// `kSlowSync` first.
class SlowSyncs {
 public:
  static constexpr std::chrono::milliseconds kSlowSync{300};

  SlowSyncs() : plain_(sqlite3_vfs_find(nullptr)) {
    slow_ = *plain_;
    slow_.zName = "slow-syncs";
    slow_.xOpen = &Open;
    sqlite3_vfs_register(&slow_, 1);
  }
  SlowSyncs(const SlowSyncs&) = delete;
  ~SlowSyncs() {
    sqlite3_vfs_register(plain_, 1);
    sqlite3_vfs_unregister(&slow_);
  }

 private:
  // The file itself is the plain one's, with its methods but the sync.
  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* plain = static_cast<sqlite3_vfs*>(sqlite3_vfs_find("unix"));
    const int opened = plain->xOpen(plain, name, file, flags, outFlags);
    if (opened != SQLITE_OK || file->pMethods == nullptr) return opened;
    const std::scoped_lock lock(Mutex());
    auto [slow, isNew] = Methods().try_emplace(file->pMethods, *file->pMethods);
    if (isNew) slow->second.xSync = &Sync;
    Plain()[&slow->second] = file->pMethods;
    file->pMethods = &slow->second;
    (void)vfs;
    return opened;
  }
  static int Sync(sqlite3_file* file, int flags) {
    std::this_thread::sleep_for(kSlowSync);
    const sqlite3_io_methods* plain = nullptr;
    {
      const std::scoped_lock lock(Mutex());
      plain = Plain().at(file->pMethods);
    }
    return plain->xSync(file, flags);
  }
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  // By the plain methods, and back.
  static std::map<const sqlite3_io_methods*, sqlite3_io_methods>& Methods() {
    static std::map<const sqlite3_io_methods*, sqlite3_io_methods> methods;
    return methods;
  }
  static std::map<const sqlite3_io_methods*, const sqlite3_io_methods*>& Plain() {
    static std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> plain;
    return plain;
  }

  sqlite3_vfs* plain_;
  sqlite3_vfs slow_{};
};

// The log is moved into the file beside the requests: a request whose commit makes the log long enough to move waits
// for none of the syncs of the move, however slow the disk.
TEST_F(AccountStoreTest, NoCommitWaitsForTheLogToBeMovedIntoTheFile) {
  const SlowSyncs slowSyncs;
  Restart();
  const std::filesystem::path file = options.stateFolder / AccountStore::kFileName;
  // Beyond the megabyte of the log after which it is moved, in commits of some tens of kilobytes each.
  const auto commit = [&](int mark) {
    const auto start = std::chrono::steady_clock::now();
    Apply([&](Call& call) { call.GetAccount().profile.options.assign(4000, 100000 + mark); });
    return std::chrono::steady_clock::now() - start;
  };
  std::chrono::steady_clock::duration slowest{};
  for (int mark = 1; mark <= 50; ++mark) slowest = std::max(slowest, commit(mark));
  // A move syncs the log and the file; a commit that writes the log from its start again syncs its header once.
  EXPECT_LT(slowest, SlowSyncs::kSlowSync * 3 / 2);
  // Moved meanwhile: once it is, the next commit writes the log from its start again and cuts it to a megabyte.
  const std::filesystem::path log = file.string() + "-wal";
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  do {
    std::this_thread::sleep_for(4 * SlowSyncs::kSlowSync);
    commit(0);
  } while (std::filesystem::file_size(log) > (std::uintmax_t{3} << 19) && std::chrono::steady_clock::now() < end);
  EXPECT_LE(std::filesystem::file_size(log), std::uintmax_t{3} << 19);
  server.reset();
}

}  // namespace
}  // namespace sandbox
