#include "sandbox/state/database.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/diagnostics.h"
#include "engine/base/error.h"
#include "engine/base/files.h"

namespace sandbox {
namespace {

// How long a write waits for another process that reads the file, such as a test or a tool.
constexpr int kBusyMilliseconds = 5000;
// What SQLite adds to a database's name for its write-ahead log.
constexpr std::string_view kLogSuffix = "-wal";
// And for the index of the log, which it rebuilds from the log.
constexpr std::string_view kIndexSuffix = "-shm";
// The pages in the log (a megabyte) beyond which it is moved into the file.
constexpr int kLogPagesToMove = 256;
// Beyond which the commit moves it itself, so that a disk slower than the writes does not let the log grow for ever:
// a log that is being moved while commits go on is written from its start again only once it has been moved whole.
constexpr int kLogPagesToMoveAtOnce = 4 * kLogPagesToMove;

// A message of SQLite's may span lines, such as a quick check's list of damaged pages; a refusal is one line.
std::string OnOneLine(std::string text) {
  for (char& character : text) {
    if (character == '\n' || character == '\r') character = ' ';
  }
  return text;
}

void Check(sqlite3* database, int result, std::string_view what) {
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
    Fail("{}: {}", what, OnOneLine(database ? sqlite3_errmsg(database) : sqlite3_errstr(result)));
  }
}

}  // namespace

Statement::Statement(sqlite3* database, Sql sql) : database_(database), sql_(sql) {
  Check(database_, sqlite3_prepare_v2(database_, sql.Text(), -1, &statement_, nullptr), sql.Text());
}

Statement::~Statement() { sqlite3_finalize(statement_); }

bool Statement::Step() {
  const int result = sqlite3_step(statement_);
  Check(database_, result, sql_.Text());
  return result == SQLITE_ROW;
}

void Statement::Run() {
  while (Step()) {
  }
}

std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
}

std::int64_t Statement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

void Statement::BindAt(int index, std::string_view text) {
  // An empty text without a buffer is still a text: SQLite would take a null pointer for NULL.
  const char* bytes = text.data() != nullptr ? text.data() : "";
  Check(database_, sqlite3_bind_text64(statement_, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        sql_.Text());
}

void Statement::BindAt(int index, std::int64_t number) {
  Check(database_, sqlite3_bind_int64(statement_, index, number), sql_.Text());
}

void Statement::BindAt(int index, std::optional<std::int64_t> number) {
  if (number) return BindAt(index, *number);
  Check(database_, sqlite3_bind_null(statement_, index), sql_.Text());
}

Database::Database(const std::filesystem::path& file, Access access, std::optional<Owner> owner) : file_(file) {
  const bool writes = access == Access::kReadWrite;
  bool hadLog = false;
  bool hadIndex = false;
  if (writes) {
    // SQLite would take the log for a database of its own and make a new, empty one of it.
    const std::filesystem::path log = LogFile();
    if (!std::filesystem::exists(file) && std::filesystem::exists(log)) {
      Fail("{} is missing, and its log {} is left", file.string(), log.filename().string());
    }
    // SQLite would delete the log of an empty file.
    std::error_code unknown;
    if (std::filesystem::file_size(file, unknown) == 0 && !unknown && std::filesystem::file_size(log, unknown) > 0 &&
        !unknown) {
      Fail("{} holds no tables, and its log {} is left", file.string(), log.filename().string());
    }
    hadLog = std::filesystem::exists(log);
    if (hadLog) logAtOpening_ = ReadLog(ReadFile(log).value_or(""));
    std::filesystem::path index = file;
    index += kIndexSuffix;
    hadIndex = std::filesystem::exists(index);
    // Made here, because SQLite would make it readable by everyone, and gives its journal the file's permissions.
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (made < 0) Fail("cannot open {}: {}", file.string(), std::strerror(errno));
    close(made);
  }
  const int flags = (writes ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_FULLMUTEX;
  const int result = sqlite3_open_v2(file.c_str(), &database_, flags, nullptr);
  if (result != SQLITE_OK) {
    const std::string reason = database_ ? sqlite3_errmsg(database_) : sqlite3_errstr(result);
    sqlite3_close(database_);
    Fail("cannot open {}: {}", file.string(), reason);
  }
  sqlite3_extended_result_codes(database_, 1);
  sqlite3_busy_timeout(database_, kBusyMilliseconds);
  if (!writes) return;
  try {
    CheckWhole();
    if (owner) CheckOwner(*owner);
    // A write-ahead log lets readers look while the sandbox writes. A process that is killed loses no committed
    // transaction and leaves none half done; only a power cut may lose the last few. The log is moved into the file
    // as it grows and when the sandbox stops, so that the file itself holds every account but the last few changed.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
    // After 256 pages (a megabyte) in the log, they are moved into the file, and the log is cut back to a megabyte
    // as the next commit writes it from its start.
    Execute("PRAGMA wal_autocheckpoint = 256; PRAGMA journal_size_limit = 1048576;");
    StartMovingTheLog();
  } catch (const Error& failure) {
    // As it was: the log is neither moved into the file nor removed, and what SQLite made beside the file to read it
    // goes.
    sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(database_);
    database_ = nullptr;
    std::error_code unknown;
    if (!hadLog && std::filesystem::file_size(LogFile(), unknown) == 0 && !unknown) std::filesystem::remove(LogFile());
    std::filesystem::path index = file;
    index += kIndexSuffix;
    if (!hadIndex) std::filesystem::remove(index, unknown);
    Fail("cannot open {}: {}", file.string(), OnOneLine(failure.what()));
  }
  isWriter_ = true;
}

void Database::CheckWhole() {
  // Reads every page once, without comparing each index with its table: a few milliseconds for some megabytes.
  Statement check = Prepare("PRAGMA quick_check(1)");
  const std::string verdict = check.Step() ? check.Text(0) : "";
  if (verdict != "ok") Fail("it is damaged: {}", OnOneLine(verdict));
}

void Database::CheckOwner(const Owner& owner) {
  Statement read = Prepare("PRAGMA application_id");
  const std::int64_t id = read.Step() ? read.Integer(0) : 0;
  if (id == owner.applicationId) return;
  Statement tables = Prepare("SELECT count(*) FROM sqlite_schema");
  const bool isEmpty = tables.Step() && tables.Integer(0) == 0;
  Statement columns = Prepare("SELECT count(*) FROM pragma_table_info(?1) WHERE name IN (?2, ?3)");
  columns.Bind(owner.ownTable, owner.ownColumns[0], owner.ownColumns[1]);
  const bool hasOwnTable = columns.Step() && columns.Integer(0) == static_cast<std::int64_t>(owner.ownColumns.size());
  if (id != 0 || (!isEmpty && !hasOwnTable)) Fail("it is another program's database");
  if (isEmpty && !owner.signOfUse.empty()) Fail("it holds no tables, but {} shows that it did", owner.signOfUse);
  // A number that the program chose, never outside text.
  const std::string mark = fmt::format("PRAGMA application_id = {}", owner.applicationId);
  Check(database_, sqlite3_exec(database_, mark.c_str(), nullptr, nullptr, nullptr), "PRAGMA application_id");
}

void Database::EmptyLog() {
  Statement checkpoint = Prepare("PRAGMA wal_checkpoint(TRUNCATE)");
  // The first column tells that a reader kept the checkpoint from finishing.
  if (checkpoint.Step() && checkpoint.Integer(0) != 0) {
    LogLine(fmt::format("sandbox: {} is read meanwhile, and keeps part of its log", file_.filename().string()));
  }
}

void Database::MoveLogIntoFile() { Prepare("PRAGMA wal_checkpoint(PASSIVE)").Run(); }

void Database::StartMovingTheLog() {
  // A commit is as safe in the log as in the file: a process that is killed loses none of it. Moving the log syncs
  // both files, which on a busy disk takes milliseconds that a commit would spend within every caller's wait.
  sqlite3* mover = nullptr;
  const int opened = sqlite3_open_v2(file_.c_str(), &mover, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (opened != SQLITE_OK) {
    LogLine(fmt::format("sandbox: {}: each commit moves the log into the file itself: {}", file_.filename().string(),
                        mover ? sqlite3_errmsg(mover) : sqlite3_errstr(opened)));
    sqlite3_close(mover);
    return;
  }
  // The writer's connection moves the log once, as it closes.
  sqlite3_db_config(mover, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // A connection knows the log once it has read the file.
  if (sqlite3_exec(mover, "PRAGMA journal_mode", nullptr, nullptr, nullptr) != SQLITE_OK) {
    LogLine(fmt::format("sandbox: {}: each commit moves the log into the file itself: {}", file_.filename().string(),
                        OnOneLine(sqlite3_errmsg(mover))));
    sqlite3_close(mover);
    return;
  }
  mover_ = mover;
  // In place of the writer's own moving, which the pragma above set.
  sqlite3_wal_hook(database_, &Database::LogGrew, this);
  moving_ = std::thread([this] {
    std::unique_lock lock(moveMutex_);
    while (true) {
      moveAsked_.wait(lock, [&] { return isMoveDue_ || isClosing_; });
      if (isClosing_) return;
      isMoveDue_ = false;
      lock.unlock();
      // As far as no reader keeps it; the next commit asks again for what is left.
      const int moved = sqlite3_wal_checkpoint_v2(mover_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      if (moved != SQLITE_OK && moved != SQLITE_BUSY) {
        LogLine(fmt::format("sandbox: {}: the log is not moved into the file: {}", file_.filename().string(),
                            OnOneLine(sqlite3_errmsg(mover_))));
      }
      lock.lock();
    }
  });
}

int Database::LogGrew(void* self, sqlite3* connection, const char* name, int pages) {
  if (pages < kLogPagesToMove) return SQLITE_OK;
  // As SQLite's own moving does; a move under way meanwhile makes this one give up.
  if (pages >= kLogPagesToMoveAtOnce)
    sqlite3_wal_checkpoint_v2(connection, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  auto& database = *static_cast<Database*>(self);
  {
    const std::scoped_lock lock(database.moveMutex_);
    database.isMoveDue_ = true;
  }
  database.moveAsked_.notify_one();
  return SQLITE_OK;
}

void Database::StopMovingTheLog() {
  if (!mover_) return;
  {
    const std::scoped_lock lock(moveMutex_);
    isClosing_ = true;
  }
  moveAsked_.notify_one();
  moving_.join();
  sqlite3_wal_hook(database_, nullptr, nullptr);
  sqlite3_close(std::exchange(mover_, nullptr));
}

Database::~Database() {
  StopMovingTheLog();
  if (isWriter_) {
    try {
      EmptyLog();
    } catch (const Error& failure) {
      LogLine(fmt::format("sandbox: {}", failure.what()));
    }
  }
  sqlite3_close(database_);
}

std::filesystem::path Database::LogFile() const {
  std::filesystem::path log = file_;
  log += kLogSuffix;
  return log;
}

bool Database::HasMoved() const {
  int moved = 0;
  if (sqlite3_file_control(database_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0) return true;
  // SQLite keeps no inode of its log to compare: the log's is taken at the first look, once the log is there, and it
  // stays while the file is open, since the log is only ever cut, never made anew.
  struct stat log{};
  const bool isThere = stat(LogFile().c_str(), &log) == 0;
  if (!logIdentity_) {
    if (isThere) logIdentity_ = {log.st_dev, log.st_ino};
    return false;
  }
  return !isThere || log.st_dev != logIdentity_->first || log.st_ino != logIdentity_->second;
}

bool Database::HasTable(std::string_view name) const {
  Statement find = Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
  return find.Bind(name).Step();
}

void Database::Execute(Sql sql) {
  char* message = nullptr;
  const int result = sqlite3_exec(database_, sql.Text(), nullptr, nullptr, &message);
  if (result != SQLITE_OK) {
    const std::string reason = message ? message : sqlite3_errstr(result);
    sqlite3_free(message);
    Fail("{}: {}", file_.filename().string(), reason);
  }
}

Database::Transaction::Transaction(Database& database) : database_(&database) {
  if (!sqlite3_get_autocommit(database.database_)) Fail("a transaction has begun within another");
  database.Execute("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
  // SQLite has rolled back by itself after some errors.
  if (!isOpen_ || sqlite3_get_autocommit(database_->database_)) return;
  try {
    database_->Execute("ROLLBACK");
  } catch (const Error& failure) {
    LogLine(fmt::format("sandbox: {}", failure.what()));
  }
}

void Database::Transaction::Commit() {
  if (!isOpen_) Fail("a transaction is committed twice");
  database_->Execute("COMMIT");
  isOpen_ = false;
}

}  // namespace sandbox
