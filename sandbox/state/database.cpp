#include "sandbox/state/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/base/diagnostics.h"
#include "engine/base/error.h"

namespace sandbox {
namespace {

// How long a write waits for another process that reads the file, such as a test or a tool.
constexpr int kBusyMilliseconds = 5000;

void Check(sqlite3* database, int result, std::string_view what) {
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
    Fail("{}: {}", what, database ? sqlite3_errmsg(database) : sqlite3_errstr(result));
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
  Check(database_, sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        sql_.Text());
}

void Statement::BindAt(int index, std::int64_t number) {
  Check(database_, sqlite3_bind_int64(statement_, index, number), sql_.Text());
}

Database::Database(const std::filesystem::path& file, Access access) : file_(file) {
  const bool writes = access == Access::kReadWrite;
  if (writes) {
    // Made here, because SQLite would make it readable by everyone, and gives its journal the file's permissions.
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (made < 0) Fail("cannot open {}", file.string());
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
    // A write-ahead log lets readers look while the sandbox writes. A process that is killed loses no committed
    // transaction and leaves none half done; only a power cut may lose the last few.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
  } catch (const Error& failure) {
    sqlite3_close(database_);
    Fail("cannot open {}: {}", file.string(), failure.what());
  }
}

Database::~Database() { sqlite3_close(database_); }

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
