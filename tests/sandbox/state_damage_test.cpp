// The accounts' database when its file, its log or both are damaged or missing, as a crash and a bad disk leave them:
// the sandbox refuses to start rather than serve an empty store, and a caller whose account is gone is told so.
#include <fstream>
#include <set>
#include <thread>

#include <sqlite3.h>

#include "engine/base/diagnostics.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

// Enough new players to fill the log past a checkpoint.
constexpr int kPlayers = 40;
constexpr std::string_view kLogSuffix = "-wal";
// SQLite's log begins with a 32-byte header, and each of its frames with 24 bytes.
constexpr std::streamoff kInLogFrames = 4096;

fs::path LogOf(const fs::path& database) { return fs::path(database.string() + std::string(kLogSuffix)); }

void Overwrite(const fs::path& file, std::streamoff at, std::size_t count) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.seekp(at);
  stream << std::string(count, '\x5a');
}

std::string IntegrityOf(const fs::path& database) {
  const Database accounts(database, Database::Access::kReadOnly);
  Statement check = accounts.Prepare("PRAGMA integrity_check");
  return check.Step() ? check.Text(0) : "no answer";
}

// Until a move of the log into the file, which the sandbox makes beside its requests, has ended, and the log is moved
// whole: what a kill leaves is then the same each time.
void AwaitTheLogsMove(const fs::path& database) {
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(connection, "PRAGMA journal_mode", nullptr, nullptr, nullptr);
  while (sqlite3_wal_checkpoint_v2(connection, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_BUSY) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  sqlite3_close(connection);
}

class StateDamageTest : public SandboxTest {
 protected:
  StateDamageTest() {
    for (int i = 0; i < kPlayers; ++i) {
      Register();
      registered.insert(me.account_id);
    }
    AwaitTheLogsMove(state / AccountStore::kFileName);
    // And the last players, in the log alone.
    for (int i = 0; i < kPlayers / 4; ++i) {
      Register();
      registered.insert(me.account_id);
    }
  }

  // What a kill of the sandbox leaves now: the file and its log, whose last transactions are in the log alone.
  fs::path CrashImage() {
    const fs::path image = copies / fmt::format("image{}", ++images_);
    fs::create_directories(image);
    fs::copy_file(state / AccountStore::kFileName, image / AccountStore::kFileName);
    fs::copy_file(LogOf(state / AccountStore::kFileName), LogOf(image / AccountStore::kFileName));
    // Without the index of the log, which SQLite rebuilds from the log itself, as after a reboot.
    fs::copy_file(state / "server_id", image / "server_id");
    return image;
  }

  // Starts a sandbox on the folder; false when it refuses, in `refusal`. What it logs meanwhile is `startLog`.
  bool StartsOn(const fs::path& folder) {
    server.reset();
    options.stateFolder = folder;
    refusal.clear();
    SetLogEnabled(true);
    testing::internal::CaptureStderr();
    try {
      Restart();
    } catch (const Error& failure) {
      refusal = failure.what();
    }
    startLog = testing::internal::GetCapturedStderr();
    SetLogEnabled(false);
    return refusal.empty();
  }

  std::set<std::string> registered;
  TemporaryFolder copies;
  std::string refusal;
  std::string startLog;

 private:
  int images_ = 0;
};

TEST_F(StateDamageTest, ACrashImageKeepsEveryAccount) {
  const fs::path image = CrashImage();
  ASSERT_TRUE(fs::file_size(LogOf(image / AccountStore::kFileName)) > 0);
  ASSERT_TRUE(StartsOn(image));
  EXPECT_EQ(AccountsIn(image / AccountStore::kFileName), registered);
  EXPECT_EQ(IntegrityOf(image / AccountStore::kFileName), "ok");
}

// The file holds what the log held before its last checkpoint, so that a log lost or damaged takes the last few
// accounts at most, never the store.
TEST_F(StateDamageTest, TheDatabaseFileHoldsTheAccountsOfEveryCheckpoint) {
  const fs::path image = CrashImage();
  fs::remove(LogOf(image / AccountStore::kFileName));
  const std::set<std::string> kept = AccountsIn(image / AccountStore::kFileName);
  EXPECT_GT(kept.size(), registered.size() / 2);
  EXPECT_TRUE(std::ranges::includes(registered, kept));
}

// How the files are damaged, and whether the sandbox may start on them.
struct Damage {
  std::string_view name;
  bool damagesFile;
  bool damagesLog;
  bool removesFile;
  bool starts;
};

// Every other page of the file from its header on, most of which the log holds no newer copy of.
void DamagePages(const fs::path& file) {
  constexpr std::streamoff kPage = 4096;
  for (std::streamoff at = 0; at < static_cast<std::streamoff>(fs::file_size(file)); at += 2 * kPage) {
    Overwrite(file, at, kPage);
  }
}

TEST_F(StateDamageTest, ADamagedOrMissingFileStopsTheStartAndADamagedLogKeepsWhatWasCheckpointed) {
  const Damage damages[] = {
      {"the database's pages", true, false, false, false},
      {"the log's frames", false, true, false, true},
      {"both", true, true, false, false},
      {"the database gone, its log left", false, false, true, false},
  };
  std::vector<fs::path> images;
  for ([[maybe_unused]] const Damage& damage : damages) images.push_back(CrashImage());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const Damage& damage = damages[i];
    const fs::path file = images[i] / AccountStore::kFileName;
    if (damage.damagesFile) DamagePages(file);
    if (damage.damagesLog) Overwrite(LogOf(file), kInLogFrames, 4096);
    if (damage.removesFile) fs::remove(file);
    const std::string before = ReadFile(file).value_or("none");
    const std::string logBefore = ReadFile(LogOf(file)).value_or("none");
    EXPECT_EQ(StartsOn(images[i]), damage.starts) << damage.name;
    EXPECT_EQ(refusal.find('\n'), std::string::npos) << damage.name << ": " << refusal;
    if (damage.damagesLog && damage.starts) EXPECT_THAT(startLog, testing::HasSubstr("are lost")) << damage.name;
    if (damage.starts) {
      server.reset();
      EXPECT_EQ(IntegrityOf(file), "ok") << damage.name;
      const std::set<std::string> found = AccountsIn(file);
      EXPECT_TRUE(std::ranges::includes(registered, found)) << damage.name;
      EXPECT_FALSE(found.empty()) << damage.name;
    } else {
      // Nothing is replaced: whoever mends the files finds them as they were.
      EXPECT_TRUE(ReadFile(file).value_or("none") == before) << damage.name;
      EXPECT_TRUE(ReadFile(LogOf(file)).value_or("none") == logBefore) << damage.name;
    }
  }
}

TEST_F(StateDamageTest, AnotherProgramsDatabaseIsLeftAsItIs) {
  // Even one with a table of the same name: it is known for another's before anything is written into it.
  for (const Sql table :
       {Sql("CREATE TABLE notes (text TEXT)"), Sql("CREATE TABLE accounts (id INTEGER, name TEXT)")}) {
    const TemporaryFolder foreign;
    {
      Database other(foreign / AccountStore::kFileName);
      other.Execute(table);
    }
    const std::string before = ReadFile(foreign / AccountStore::kFileName).value();
    EXPECT_FALSE(StartsOn(foreign.Path())) << table.Text();
    EXPECT_THAT(refusal, testing::HasSubstr("another program's database")) << table.Text();
    EXPECT_TRUE(ReadFile(foreign / AccountStore::kFileName).value() == before) << table.Text();
  }

  // An empty file, as a start cut short before its first table leaves, is the sandbox's to fill.
  const TemporaryFolder empty;
  WriteFile(empty / AccountStore::kFileName, "");
  EXPECT_TRUE(StartsOn(empty.Path()));
}

// What a bad disk, a careless hand or a cut copy leaves of the file: whatever shows that the folder has held accounts
// (the log, the server's id) keeps a file without them from being taken for a new store, and the files are left as
// they were for whoever mends them.
TEST_F(StateDamageTest, AFileThatLostItsAccountsIsRefusedInOneLineAndLeftAsItIs) {
  struct Case {
    std::string_view name;
    bool keepsLog;
    // Writes what stands in the file's place.
    void (*make)(const fs::path& file);
  };
  const Case cases[] = {
      {"cut to nothing, its log beside it", true, [](const fs::path& file) { fs::resize_file(file, 0); }},
      {"cut to nothing, its log gone", false, [](const fs::path& file) { fs::resize_file(file, 0); }},
      {"a database without tables", false,
       [](const fs::path& file) {
         fs::remove(file);
         fs::remove(LogOf(file));
         Database empty(file);
         empty.Execute("PRAGMA user_version = 7");
       }},
  };
  std::vector<fs::path> images;
  for ([[maybe_unused]] const Case& damage : cases) images.push_back(CrashImage());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& damage = cases[i];
    const fs::path file = images[i] / AccountStore::kFileName;
    damage.make(file);
    if (!damage.keepsLog) fs::remove(LogOf(file));
    const std::string before = ReadFile(file).value();
    const std::string logBefore = ReadFile(LogOf(file)).value_or("none");
    EXPECT_FALSE(StartsOn(images[i])) << damage.name;
    EXPECT_THAT(refusal, testing::HasSubstr("holds no tables")) << damage.name;
    EXPECT_THAT(refusal, testing::HasSubstr("move it away")) << damage.name;
    EXPECT_EQ(refusal.find('\n'), std::string::npos) << damage.name;
    EXPECT_TRUE(ReadFile(file).value() == before) << damage.name;
    EXPECT_TRUE(ReadFile(LogOf(file)).value_or("none") == logBefore) << damage.name;
  }
}

// A store deleted after a clean stop, which leaves no log: whatever else the folder keeps of its use refuses the start
// in one line, and nothing is made in its place; a folder without any of it is a new store.
TEST_F(StateDamageTest, ADeletedStoreBesideAnySignOfItsUseIsRefused) {
  const struct {
    std::string_view name;
    std::vector<std::string_view> kept;
    bool starts;
  } cases[] = {
      {"the server's id", {"server_id"}, false},
      {"the log's index", {"accounts.db-shm"}, false},
      {"an empty log", {"accounts.db-wal"}, false},
      {"the account files carried over", {"accounts.carried-over"}, false},
      {"a second carry-over", {"accounts.carried-over.2"}, false},
      {"nothing", {}, true},
      {"an older sandbox's account files with its id", {"accounts", "server_id"}, true},
  };
  server.reset();
  ASSERT_FALSE(fs::exists(LogOf(state / AccountStore::kFileName)));
  for (const auto& [name, kept, starts] : cases) {
    const TemporaryFolder folder;
    for (const std::string_view entry : kept) {
      if (entry == AccountStore::kFolderName || entry.starts_with(AccountStore::kCarriedOverName)) {
        fs::create_directories(folder / std::string(entry));
      } else {
        WriteFile(folder / std::string(entry), entry == "server_id" ? ReadFile(state / "server_id").value() : "");
      }
    }
    EXPECT_EQ(StartsOn(folder.Path()), starts) << name << ": " << refusal;
    if (starts) continue;
    EXPECT_THAT(refusal, testing::HasSubstr("is missing")) << name;
    EXPECT_THAT(refusal, testing::HasSubstr(kept.front())) << name;
    EXPECT_THAT(refusal, testing::HasSubstr("move it away")) << name;
    EXPECT_EQ(refusal.find('\n'), std::string::npos) << name;
    EXPECT_FALSE(fs::exists(folder / AccountStore::kFileName)) << name;
  }
}

// A log lost or damaged after a kill takes the requests since the last checkpoint: the start says so in one line, and
// is silent when nothing was lost.
// The store removed, or another file put in its place, while the sandbox runs: no write is acknowledged from then on,
// and the log says so at once and at the stop; the next start refuses the folder, as without the file.
TEST_F(StateDamageTest, AStoreRemovedOrReplacedWhileItRunsAcknowledgesNoWrite) {
  const fs::path file = state / AccountStore::kFileName;
  enum class Fate { kRemoved, kReplaced, kLogRemoved };
  for (const Fate fate : {Fate::kRemoved, Fate::kReplaced, Fate::kLogRemoved}) {
    const bool isReplaced = fate == Fate::kReplaced;
    SCOPED_TRACE(static_cast<int>(fate));
    ASSERT_TRUE(StartsOn(state.Path()));
    Register();
    ASSERT_FALSE(Deliver(Compose<HomeCheckDescriptor>()).IsError());
    const fs::path aside = copies / "aside.db";
    fs::copy_file(file, aside, fs::copy_options::overwrite_existing);
    if (fate == Fate::kLogRemoved) {
      // What the run writes then is in a log that nobody finds again, and is lost at a kill.
      fs::remove(LogOf(file));
    } else {
      for (const std::string_view suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + std::string(suffix));
    }
    if (isReplaced) fs::copy_file(aside, file);

    SetLogEnabled(true);
    testing::internal::CaptureStderr();
    const Response home = Deliver(Compose<HomeCheckDescriptor>());
    const Response registration = Deliver(Compose<RegistAccountDescriptor>());
    server.reset();
    const std::string log = testing::internal::GetCapturedStderr();
    SetLogEnabled(false);
    for (const Response* answer : {&home, &registration}) {
      ASSERT_TRUE(answer->IsError());
      EXPECT_EQ(answer->error_code->id, ToInt(ErrorId::kServerFault));
      // The game closes on it, where a reload of the scene would ask again and meet the same refusal.
      EXPECT_EQ(answer->error_code->typ, ToInt(ActionTypeMask::SHUTDOWN));
      EXPECT_EQ(answer->error_code->tit, "伺服器需要重新啟動");
      EXPECT_THAT(answer->error_code->msg, testing::HasSubstr("把伺服器停止後再重新啟動"));
    }
    EXPECT_THAT(log, testing::HasSubstr("is no longer the file that the sandbox opened"));
    EXPECT_THAT(log, testing::HasSubstr("acknowledges no write"));
    EXPECT_THAT(log, testing::HasSubstr("was removed or replaced while the sandbox ran"));
    if (fate == Fate::kRemoved) {
      EXPECT_FALSE(StartsOn(state.Path()));
      EXPECT_THAT(refusal, testing::HasSubstr("is missing"));
      fs::copy_file(aside, file);
    }
  }
}

// The store moved aside while the sandbox runs and put back before it stops: what the run acknowledged is all in it, so
// that the run stops as any other, and the next start tells of no loss.
TEST_F(StateDamageTest, AStoreMovedAsideAndBackStopsAsAnyOtherRun) {
  const fs::path file = state / AccountStore::kFileName;
  const fs::path aside = copies / "aside.db";
  ASSERT_TRUE(StartsOn(state.Path()));
  Register();
  ASSERT_FALSE(Deliver(Compose<HomeCheckDescriptor>()).IsError());
  fs::rename(file, aside);
  EXPECT_TRUE(Deliver(Compose<HomeCheckDescriptor>()).IsError()) << "refused while it is away";
  fs::rename(aside, file);
  SetLogEnabled(true);
  testing::internal::CaptureStderr();
  server.reset();
  const std::string stopLog = testing::internal::GetCapturedStderr();
  SetLogEnabled(false);
  EXPECT_THAT(stopLog, testing::HasSubstr("is back in its place"));
  EXPECT_THAT(stopLog, testing::Not(testing::HasSubstr("not in the state folder")));
  ASSERT_TRUE(StartsOn(state.Path())) << refusal;
  EXPECT_THAT(startLog, testing::Not(testing::HasSubstr("lost"))) << startLog;
  EXPECT_FALSE(Deliver(Compose<HomeCheckDescriptor>()).IsError()) << "the player plays on";
}

TEST_F(StateDamageTest, ALostOrDamagedLogIsToldAtTheStart) {
  struct Case {
    std::string_view name;
    void (*damage)(const fs::path& log);
    bool isLost;
  };
  const Case cases[] = {
      {"whole", [](const fs::path&) {}, false},
      {"deleted", [](const fs::path& log) { fs::remove(log); }, true},
      {"cut to nothing", [](const fs::path& log) { fs::resize_file(log, 0); }, true},
      {"cut to its header", [](const fs::path& log) { fs::resize_file(log, 32); }, true},
      {"its header flipped", [](const fs::path& log) { Overwrite(log, 0, 32); }, true},
      {"a frame damaged", [](const fs::path& log) { Overwrite(log, kInLogFrames, 4096); }, true},
  };
  std::vector<fs::path> images;
  for ([[maybe_unused]] const Case& damage : cases) images.push_back(CrashImage());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& damage = cases[i];
    damage.damage(LogOf(images[i] / AccountStore::kFileName));
    EXPECT_TRUE(StartsOn(images[i])) << damage.name << ": " << refusal;
    if (damage.isLost) {
      EXPECT_THAT(startLog, testing::HasSubstr("are lost")) << damage.name;
      EXPECT_THAT(startLog, testing::HasSubstr(LogOf(AccountStore::kFileName).string())) << damage.name;
      EXPECT_EQ(std::ranges::count(startLog, '\n'), 1) << damage.name << ": " << startLog;
    } else {
      EXPECT_EQ(startLog, "") << damage.name;
    }
  }
  // Nor after a clean stop, which leaves no log.
  ASSERT_TRUE(StartsOn(images.front()));
  ASSERT_TRUE(StartsOn(images.front()));
  EXPECT_EQ(startLog, "");
}

// The client keeps the account that it was given; when the sandbox has lost it, the player learns why the title
// comes back, and what to do.
TEST_F(StateDamageTest, ACallerWhoseAccountIsGoneIsToldWhatHappenedAndWhatToDo) {
  const RegistAccountResponse lost = me;
  ASSERT_TRUE(StartsOn(copies / "new"));
  me = lost;
  for (const Message& message :
       {Compose<LoginDescriptor>({.uuid = lost.uuid, .secure_id = SecureId()}), Compose<OptionGetDescriptor>()}) {
    const Response answer = Deliver(message);
    ASSERT_TRUE(answer.IsError()) << message.path;
    EXPECT_EQ(answer.error_code->id, ToInt(ErrorId::kUnknownAccount)) << message.path;
    EXPECT_EQ(answer.error_code->tit, "找不到帳號") << message.path;
    EXPECT_THAT(answer.error_code->msg, testing::HasSubstr("帳號綁定・引繼")) << message.path;
    EXPECT_THAT(answer.error_code->msg, testing::HasSubstr("登出")) << message.path;
    EXPECT_EQ(answer.error_code->typ, ToInt(ActionTypeMask::TITLE)) << message.path;
  }
}

}  // namespace
}  // namespace sandbox
