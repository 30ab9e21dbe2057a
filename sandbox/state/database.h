// Database: one SQLite file, with statements whose values are always bound and never written into the SQL.
//
//   Database database(folder / "accounts.db");
//   Statement find = database.Prepare("SELECT document FROM accounts WHERE account_id = ?1");
//   find.Bind(accountId);
//   if (find.Step()) return find.Text(0);
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include <sys/types.h>

#include "sandbox/state/write_ahead_log.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sandbox {

// SQL that is part of the program. Only a literal converts to it, so that no outside text can change what SQL does.
class Sql {
 public:
  // NOLINTNEXTLINE(google-explicit-constructor): a literal stands where a Sql is wanted.
  consteval Sql(const char* text) : text_(text) {}
  const char* Text() const { return text_; }

 private:
  const char* text_;
};

class Statement {
 public:
  Statement(sqlite3* database, Sql sql);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Binds the values to ?1, ?2 and so on, in order.
  template <class... Values>
  Statement& Bind(const Values&... values) {
    int index = 0;
    (BindAt(++index, values), ...);
    return *this;
  }

  // True while it gives a row. Throws for an error, which names the statement.
  bool Step();
  // Steps to the end.
  void Run();

  std::string Text(int column) const;
  std::int64_t Integer(int column) const;

 private:
  void BindAt(int index, std::string_view text);
  void BindAt(int index, std::int64_t number);
  // NULL for none.
  void BindAt(int index, std::optional<std::int64_t> number);
  void BindAt(int index, int number) { BindAt(index, std::int64_t{number}); }
  void BindAt(int index, const std::string& text) { BindAt(index, std::string_view(text)); }
  void BindAt(int index, const char* text) { BindAt(index, std::string_view(text)); }

  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
  Sql sql_;
};

class Database {
 public:
  // A reader beside the sandbox, such as a test or a tool, neither makes the file nor writes it.
  enum class Access { kReadWrite, kReadOnly };

  // Whose file it is: the application id that its owner writes into it, and a table that only its owner makes, with
  // two of its columns, by which a file of the owner's from before the id was written is known. A file without tables
  // is anybody's. Nothing is written into a file before it is known for the owner's.
  struct Owner {
    std::int32_t applicationId = 0;
    std::string_view ownTable;
    std::array<std::string_view, 2> ownColumns;
    // What shows that the file has held the owner's tables, if anything does: a file without tables is then refused.
    std::string_view signOfUse;
  };

  // Opens the file, or makes it readable by its owner alone. Throws for a file that is not a database or is damaged,
  // a log file without its database, and a database of another owner; the files are then left as they are.
  explicit Database(const std::filesystem::path& file, Access access = Access::kReadWrite,
                    std::optional<Owner> owner = std::nullopt);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  // Writes what the log holds into the file and empties the log, when nobody reads it.
  ~Database();

  Statement Prepare(Sql sql) const { return {database_, sql}; }
  // What the file's log held when it was opened, before SQLite read it.
  const LogReading& LogAtOpening() const { return logAtOpening_; }
  // The log beside the file.
  std::filesystem::path LogFile() const;
  bool HasTable(std::string_view name) const;
  // Whether the file, or its log, at its path is no longer the one opened: removed, or another put in its place. What
  // is written then goes into a file that nobody finds again.
  bool HasMoved() const;
  const std::filesystem::path& File() const { return file_; }
  // Runs statements that take no values, such as a schema.
  void Execute(Sql sql);
  // Moves what the log holds into the file as far as no reader keeps it, and leaves the log as it is.
  void MoveLogIntoFile();

  // Everything between its start and Commit takes effect at once, or not at all: it rolls back unless committed.
  class Transaction {
   public:
    // Takes the write lock at once, so that what the transaction reads cannot change before it writes.
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

   private:
    Database* database_;
    bool isOpen_ = true;
  };

 private:
  void CheckWhole();
  void CheckOwner(const Owner& owner);
  // Moves the log into the file whenever a commit leaves it longer than a megabyte, on a connection of its own, so
  // that no commit, and no request that waits for the connection, waits for the syncs of the move. Nothing when the
  // second connection cannot be opened: each commit then moves the log itself, as it grows.
  void StartMovingTheLog();
  void StopMovingTheLog();
  static int LogGrew(void* self, sqlite3* database, const char* name, int pages);
  // Moves what the log holds into the file and cuts the log to nothing, waiting a while for readers.
  void EmptyLog();

  sqlite3* database_ = nullptr;
  std::filesystem::path file_;
  bool isWriter_ = false;
  LogReading logAtOpening_;
  // The device and inode of the log, once HasMoved has seen it.
  mutable std::optional<std::pair<dev_t, ino_t>> logIdentity_;
  // The thread that moves the log into the file, and its own connection.
  sqlite3* mover_ = nullptr;
  std::thread moving_;
  std::mutex moveMutex_;
  std::condition_variable moveAsked_;
  bool isMoveDue_ = false;
  bool isClosing_ = false;
};

}  // namespace sandbox
