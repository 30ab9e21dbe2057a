// AccountStore: every account of a state folder, in one database that each request changes whole or not at all.
//
// An account is one row that holds its `Account` as JSON. A request reads and writes in one transaction:
//
//   AccountStore::Transaction transaction(store);
//   std::optional<Account> caller = store.Find(accountId);
//   ...
//   transaction.Commit({*caller, *followed}, &exchange);
//
// State that lies between players gets tables of its own, written by the same Commit.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/state/account.h"
#include "sandbox/state/account_index.h"
#include "sandbox/state/database.h"

namespace sandbox {

// A request that has been answered, and its answer, which a retry of the very same request gets again.
struct Exchange {
  // Who sent it: the account that it names, or the client that sent a request without one. A retry is matched on
  // its sender as well as its text, so that two devices that send the same text are answered apart.
  std::string sender;
  std::string endpoint;
  // As JSON, with the client's sequence number: a retry sends the same text.
  std::string request;
  std::string answer;
  RECORD(sender, endpoint, request, answer);
};

// The sender of the requests that prove or name that account, and of a client's that name none.
inline std::string AccountSender(std::string_view accountId) { return "account " + std::string(accountId); }
inline std::string ClientSender(std::string_view clientMark) { return "client " + std::string(clientMark); }

// How the ids of the pool's accounts, the other players of the sample world, begin: those that every player's helper
// list, rankings and visits read, and that the store keeps read.
inline constexpr std::string_view kPoolAccountPrefix = "helper-pool-";
inline bool IsPoolAccountId(std::string_view accountId) { return accountId.starts_with(kPoolAccountPrefix); }

// One player following another, by their friend ids.
struct Follow {
  int follower = 0;
  int followed = 0;
  // Milliseconds since 1970.
  std::int64_t since = 0;
  RECORD(follower, followed, since);
};

// How a note (AccountStore::LeaveNote) stands among the account's others of its kind: one with a key takes the place
// of the note of its kind and key left before it, and of a kind kept to `most`, only the latest so many stay. So what
// one player's calls leave beside another is bounded by what the rule that reads them counts.
//
// A note may also add, for as long as it waits, an amount to its account's sum of its kind at a mark of the reader's
// own (a day, say), which other players' calls read in place of the notes (AccountStore::SumsFor).
struct NoteSum {
  std::int64_t mark = 0;
  std::int64_t amount = 0;
};
struct NoteKeeping {
  std::string key;
  std::size_t most = 0;
  std::optional<NoteSum> sum;
};

class AccountStore {
 public:
  // The database's name in the state folder.
  static constexpr std::string_view kFileName = "accounts.db";
  // An older sandbox's folder of account files, which is carried over into the database and then renamed aside.
  static constexpr std::string_view kFolderName = "accounts";
  static constexpr std::string_view kCarriedOverName = "accounts.carried-over";
  // The server's id, written after the database's first tables: beside a file without them, a sign of a lost store.
  static constexpr std::string_view kServerIdName = "server_id";

  // What the sandbox writes into its database, by which it knows a file for its own.
  static constexpr std::int32_t kApplicationId = 0x51524C53;

  // Throws for a database or a carried-over file that cannot be read, and for another program's database, with a line
  // that says what the player can do, so that no account is ever overwritten or served from an empty store.
  explicit AccountStore(const std::filesystem::path& stateFolder);
  AccountStore(const AccountStore&) = delete;
  AccountStore& operator=(const AccountStore&) = delete;
  // Marks the run stopped, so that the next start knows that no log is missing.
  ~AccountStore();

  // Nothing when there is none.
  std::optional<Account> Find(std::string_view accountId) const;
  // The account as it is stored, to read only; nothing when there is none. An account that other players' calls read
  // (the pool, the players who stand in a PvP season, those in the rankings) is read from the database once and kept,
  // and each commit that stores it again keeps it as stored, so that the lists that show other players parse none of
  // them.
  std::shared_ptr<const Account> Read(std::string_view accountId) const;
  std::optional<Account> FindByFriendId(int friendId) const;
  std::optional<Account> FindByTransferId(std::string_view transferId) const;
  // The account on that device, or the one that has been moved away from it.
  std::optional<Account> FindByDevice(std::string_view uuid) const;
  // The account that an outside identity is bound to.
  std::optional<Account> FindByBinding(std::string_view identity) const;
  // The answer that a retry of this request from the same sender gets, when it has been answered. A request without
  // a sender is never taken for a retry.
  std::optional<std::string> FindAnswer(std::string_view sender, std::string_view endpoint,
                                        std::string_view request) const;

  // Whether an account holds that store's transaction among its purchases.
  bool HoldsTransaction(std::string_view transactionId) const;

  // The follows from and to that player.
  std::vector<Follow> FollowsOf(int friendId) const;
  // Within the open request's transaction; following again keeps the first time.
  void PutFollow(const Follow& follow);
  // Within the open request's transaction; nothing when there is no such follow.
  void RemoveFollow(int follower, int followed);

  // The accounts with a best training run in the season, and those that have reported a PelkaStatus total, for the
  // rankings.
  std::vector<std::string> TrainedIn(int seasonId) const;
  std::vector<std::string> WithPelkaStatus() const;
  // The accounts that stand in a PvP season, whose parties one another meet.
  std::vector<std::string> InPvpSeason(int seasonId) const;

  // What all players of a co-op event share, as JSON; nothing before its first request.
  std::optional<std::string> FindCoopEvent(int eventId) const;
  // Within the open request's transaction.
  void PutCoopEvent(int eventId, std::string_view document);

  // What other players' calls leave for an account without opening it (a visit to its room, a stamp), kept beside it
  // until a call that opens the account takes them in: `kind` names the rule that reads `document`.
  struct Note {
    std::int64_t id = 0;
    std::string kind;
    std::string document;
  };
  // The notes stored for the account, oldest first: all of them, or those of one kind.
  std::vector<Note> NotesFor(std::string_view accountId, std::string_view kind = {}) const;
  // What the account's notes of one kind that wait add up to, by mark; and those of them that add to none (left by a
  // sandbox from before notes had sums), oldest first. Read together, without the other notes, in one look.
  struct NoteSums {
    std::map<std::int64_t, std::int64_t> by_mark;
    std::vector<Note> unsummed;
  };
  NoteSums SumsFor(std::string_view accountId, std::string_view kind) const;
  // Within the open request's transaction.
  void LeaveNote(std::string_view accountId, std::string_view kind, std::string document, NoteKeeping keeping = {});
  // Within the open request's transaction: the note is removed as the account that took it in is stored.
  void TakeNote(std::string_view accountId, std::int64_t noteId);

  // One request's work, which is written at once as it commits: the follows and co-op events that it puts wait in
  // it until then, and what it reads of them meanwhile includes them. One is open at a time on each thread; requests
  // of other threads read and commit beside it, and the database takes their writes in turn, each no longer than the
  // writing of its rows.
  class Transaction {
   public:
    explicit Transaction(AccountStore& store);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    // Stores every account that the request has changed, and the exchange that a retry would repeat, which the
    // first account keeps in place of its last one. All of it is stored, or none when this throws.
    void Commit(std::vector<Account> accounts, const Exchange* exchange = nullptr);
    void Commit(std::span<const Account> accounts, const Exchange* exchange = nullptr) {
      Commit(std::vector<Account>(accounts.begin(), accounts.end()), exchange);
    }

   private:
    friend class AccountStore;

    AccountStore& store_;
    // By follower and followed: the follow put, or nothing for one removed.
    std::map<std::pair<int, int>, std::optional<Follow>> follows_;
    std::map<int, std::string> coopEvents_;
    struct LeftNote {
      std::string account_id;
      std::string kind;
      std::string document;
      NoteKeeping keeping;
    };
    std::vector<LeftNote> notesLeft_;
    // By the account that took it in.
    std::vector<std::pair<std::string, std::int64_t>> notesTaken_;
    bool isCommitted_ = false;
  };

 private:
  // The request's transaction open on this thread; throws when there is none.
  Transaction& OpenTransaction() const;
  static std::optional<Account> Parsed(std::optional<std::string> document);
  void CarryOver(const std::filesystem::path& folder);

  // Says so in the log once, and throws; within the connection's lock.
  [[noreturn]] void RefuseWritesToAMovedFile() const;

  // Every use of the connection holds this, from the statement's making to its end.
  mutable std::mutex mutex_;
  Database database_;
  // Whether the file has been found removed or replaced; within the connection's lock.
  mutable bool hasMoved_ = false;
  // How many notes each account has stored, of those that have any; taken after mutex_, never before it.
  mutable std::mutex notedMutex_;
  std::map<std::string, std::size_t, std::less<>> noted_;
  // An account that `Read` has given, as last stored. While its first reading is parsed outside the locks, `account`
  // is null and `reading` names that reading: a commit of the account meanwhile puts what it stored in its place, and
  // the reading, older, is given but not kept.
  struct Kept {
    std::shared_ptr<const Account> account;
    std::uint64_t reading = 0;
  };
  // Taken after mutex_, never before it.
  mutable std::mutex keptMutex_;
  mutable std::map<std::string, Kept, std::less<>> kept_;
  mutable std::uint64_t readings_ = 0;
  // The accounts that the look-ups by what lies inside documents find: every document is read at the first such
  // look-up, and each commit renews the entries of the accounts that it stores. Under both locks.
  mutable std::optional<AccountIndex> index_;
  // The index, read first if need be; within both locks.
  const AccountIndex& Index() const;
  std::vector<std::string> Indexed(AccountIndex::Kind kind, std::string_view key) const;
};

}  // namespace sandbox
