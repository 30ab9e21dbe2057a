#include "sandbox/state/account_store.h"

#include <algorithm>

#include "engine/base/codecs.h"
#include "engine/base/diagnostics.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "sandbox/state/refusal.h"

namespace sandbox {
namespace {

// The ids that requests look accounts up by are columns taken from the document, so that they cannot disagree with
// it. Friend ids and transfer ids are what players give one another, and name one account each.
constexpr Sql kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
  account_id TEXT PRIMARY KEY NOT NULL,
  document TEXT NOT NULL,
  friend_id INTEGER GENERATED ALWAYS AS (json_extract(document, '$.holdings.player.friend_id')) VIRTUAL,
  transfer_id TEXT GENERATED ALWAYS AS (json_extract(document, '$.identity.transfer_id')) VIRTUAL,
  uuid TEXT GENERATED ALWAYS AS (json_extract(document, '$.identity.uuid')) VIRTUAL
) STRICT;
CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_friend_id ON accounts (friend_id) WHERE friend_id <> 0;
CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_transfer_id ON accounts (transfer_id) WHERE transfer_id <> '';
CREATE INDEX IF NOT EXISTS accounts_by_uuid ON accounts (uuid);
CREATE TABLE IF NOT EXISTS exchanges (
  account_id TEXT PRIMARY KEY NOT NULL REFERENCES accounts ON DELETE CASCADE,
  request_digest TEXT NOT NULL,
  sender TEXT NOT NULL DEFAULT '',
  endpoint TEXT NOT NULL,
  request TEXT NOT NULL,
  answer TEXT NOT NULL
) STRICT;
CREATE INDEX IF NOT EXISTS exchanges_by_request ON exchanges (request_digest);
CREATE TABLE IF NOT EXISTS follows (
  follower INTEGER NOT NULL,
  followed INTEGER NOT NULL,
  since INTEGER NOT NULL,
  PRIMARY KEY (follower, followed)
) STRICT;
CREATE INDEX IF NOT EXISTS follows_by_followed ON follows (followed);
CREATE TABLE IF NOT EXISTS coop_events (
  event_id INTEGER PRIMARY KEY NOT NULL,
  document TEXT NOT NULL
) STRICT;
CREATE TABLE IF NOT EXISTS notes (
  note_id INTEGER PRIMARY KEY,
  account_id TEXT NOT NULL,
  kind TEXT NOT NULL,
  document TEXT NOT NULL,
  key TEXT NOT NULL DEFAULT '',
  sum_mark INTEGER,
  sum_amount INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE INDEX IF NOT EXISTS notes_by_account ON notes (account_id);
CREATE INDEX IF NOT EXISTS notes_by_kind ON notes (account_id, kind, key);
CREATE INDEX IF NOT EXISTS notes_without_sum ON notes (account_id, kind) WHERE sum_mark IS NULL;
CREATE TABLE IF NOT EXISTS note_sums (
  account_id TEXT NOT NULL,
  kind TEXT NOT NULL,
  mark INTEGER NOT NULL,
  amount INTEGER NOT NULL,
  notes INTEGER NOT NULL,
  PRIMARY KEY (account_id, kind, mark)
) STRICT;
CREATE TRIGGER IF NOT EXISTS note_summed AFTER INSERT ON notes WHEN new.sum_mark IS NOT NULL BEGIN
  INSERT INTO note_sums (account_id, kind, mark, amount, notes)
    VALUES (new.account_id, new.kind, new.sum_mark, new.sum_amount, 1)
    ON CONFLICT (account_id, kind, mark) DO UPDATE SET amount = amount + excluded.amount, notes = notes + 1;
END;
CREATE TRIGGER IF NOT EXISTS note_unsummed AFTER DELETE ON notes WHEN old.sum_mark IS NOT NULL BEGIN
  UPDATE note_sums SET amount = amount - old.sum_amount, notes = notes - 1
    WHERE account_id = old.account_id AND kind = old.kind AND mark = old.sum_mark;
  DELETE FROM note_sums WHERE account_id = old.account_id AND kind = old.kind AND mark = old.sum_mark AND notes = 0;
END;
CREATE TABLE IF NOT EXISTS runs (
  only INTEGER PRIMARY KEY CHECK (only = 1),
  running INTEGER NOT NULL
) STRICT;
)";

// An account as an older sandbox kept it in a file of its own, with its last exchange inside.
struct AccountFile : Account {
  Exchange last_exchange;
  DERIVED_RECORD(Account, last_exchange);
};

// A database of an older sandbox's, made before the sender was kept, gets the column; its exchanges have no sender,
// and are no longer taken for retries.
// The line that says why the sandbox does not start on the accounts' file.
[[noreturn]] void RefuseToStart(std::string_view reason) {
  Fail("{}; the sandbox does not start without its accounts: mend the file or move it away, or give another --state",
       reason);
}

constexpr Sql kAddSender = "ALTER TABLE exchanges ADD COLUMN sender TEXT NOT NULL DEFAULT ''";

// The notes of an older sandbox's database, made before a note could take the place of another, get the key, empty in
// each of them; an older sandbox still reads and leaves notes beside it.
constexpr Sql kAddNoteKey = "ALTER TABLE notes ADD COLUMN key TEXT NOT NULL DEFAULT ''";

// And their sums: a note of an older sandbox's adds to none, and is read whole by whoever reads the sums. The sums
// follow the notes by the database's own triggers, so that they change in the transaction that leaves or takes the
// notes in, whichever sandbox writes it.
constexpr Sql kAddNoteSum =
    "ALTER TABLE notes ADD COLUMN sum_mark INTEGER; ALTER TABLE notes ADD COLUMN sum_amount INTEGER NOT NULL DEFAULT 0";

// The signs that the folder has held the store, beside a file that holds no tables or none at all: the first start
// makes the file and its tables before the server's id, every run leaves a log until it stops, and a carry-over keeps
// the older account files aside. A missing file with none of them (or with an older sandbox's account files to carry
// over) is a new store.
std::optional<std::string> SignOfUse(const std::filesystem::path& stateFolder, const std::filesystem::path& file,
                                     const std::filesystem::path& log) {
  std::error_code unknown;
  if (std::filesystem::file_size(log, unknown) > 0 && !unknown)
    return fmt::format("its log {}", log.filename().string());
  const bool isCarriedOver = std::filesystem::is_directory(stateFolder / AccountStore::kFolderName);
  if ((std::filesystem::exists(file) || !isCarriedOver) &&
      std::filesystem::exists(stateFolder / AccountStore::kServerIdName)) {
    return fmt::format("the folder's {}", AccountStore::kServerIdName);
  }
  if (std::filesystem::exists(file)) return std::nullopt;
  for (const std::filesystem::path& entry : std::filesystem::directory_iterator(stateFolder)) {
    const std::string name = entry.filename().string();
    if (name.starts_with(AccountStore::kCarriedOverName) || name == log.filename().string() ||
        name == file.filename().string() + "-shm") {
      return fmt::format("the folder's {}", name);
    }
  }
  return std::nullopt;
}

Database OpenIn(const std::filesystem::path& stateFolder) {
  const std::filesystem::path file = stateFolder / AccountStore::kFileName;
  try {
    std::filesystem::create_directories(stateFolder);
    const std::filesystem::path log = file.string() + "-wal";
    const std::optional<std::string> sign = SignOfUse(stateFolder, file, log);
    // Refused before the file is made, so that the folder stays as it was for whoever mends it.
    if (sign && !std::filesystem::exists(file)) {
      Fail("{} is missing, but {} shows that it held accounts", file.string(), *sign);
    }
    return Database(file, Database::Access::kReadWrite,
                    Database::Owner{.applicationId = AccountStore::kApplicationId,
                                    .ownTable = "accounts",
                                    .ownColumns = {"account_id", "document"},
                                    .signOfUse = sign.value_or("")});
  } catch (const std::exception& failure) {
    RefuseToStart(failure.what());
  }
}

// Told once at the start, never silently: SQLite would start from what it can read of the log.
void TellWhatTheLogLost(const Database& database, bool wasRunning) {
  const LogReading& log = database.LogAtOpening();
  const std::string name = database.LogFile().filename().string();
  using enum LogReading::State;
  if (log.state == kHeaderDamaged) {
    LogLine(
        fmt::format("sandbox: the header of the log {} is damaged: the last run's requests since its last "
                    "checkpoint are lost",
                    name));
  } else if (log.state == kFramesDamaged) {
    LogLine(
        fmt::format("sandbox: the log {} is damaged after its frame {}: the requests of its last {} frames are lost",
                    name, log.committedFrames, log.lostFrames));
  } else if (wasRunning && log.committedFrames == 0) {
    // A run writes its mark first, so a run that did not stop leaves a log with a commit at least.
    LogLine(
        fmt::format("sandbox: the log {} is {} after a run that did not stop: its requests since its last "
                    "checkpoint are lost",
                    name, log.state == kNone ? "missing or empty" : "cut short"));
  }
}

bool WasRunning(const Database& database) {
  Statement read = database.Prepare("SELECT running FROM runs WHERE only = 1");
  return read.Step() && read.Integer(0) != 0;
}

void MarkRunning(Database& database, bool running) {
  database.Prepare("INSERT INTO runs (only, running) VALUES (1, ?1) ON CONFLICT (only) DO UPDATE SET running = ?1")
      .Bind(running ? 1 : 0)
      .Run();
}

std::string DigestOf(std::string_view endpoint, std::string_view request) {
  return Md5Hex(fmt::format("{}\n{}", endpoint, request));
}

// The longest request that an exchange keeps as it came; every request of the game's but a few lists is far shorter.
constexpr std::size_t kLongestKeptRequest = 4096;

// What an exchange keeps of a request, by which its retry is known: the request itself, or for a longer one its
// sequence number, length and digest, so that no request makes the store grow by its size.
std::string KeptRequest(std::string_view request) {
  if (request.size() <= kLongestKeptRequest) return std::string(request);
  const std::int64_t sequenceNumber = FromJson<ORVFW::Http::Request>(request)._tm_;
  return fmt::format(R"({{"_tm_":{},"length":{},"md5":"{}"}})", sequenceNumber, request.size(), Md5Hex(request));
}

// An exchange as its row holds it, worked out before the database is taken.
struct ExchangeRow {
  std::string digest;
  const Exchange& exchange;
  std::string request;

  explicit ExchangeRow(const Exchange& exchange)
      : digest(DigestOf(exchange.endpoint, exchange.request)),
        exchange(exchange),
        request(KeptRequest(exchange.request)) {}
};

void PutExchange(Database& database, const std::string& accountId, const ExchangeRow& row) {
  database
      .Prepare(R"(INSERT INTO exchanges (account_id, request_digest, sender, endpoint, request, answer)
                  VALUES (?1, ?2, ?3, ?4, ?5, ?6)
                  ON CONFLICT (account_id)
                    DO UPDATE SET request_digest = ?2, sender = ?3, endpoint = ?4, request = ?5, answer = ?6)")
      .Bind(accountId, row.digest, row.exchange.sender, row.exchange.endpoint, row.request, row.exchange.answer)
      .Run();
}

void PutAccount(Database& database, const std::string& accountId, const std::string& document) {
  database
      .Prepare(
          "INSERT INTO accounts (account_id, document) VALUES (?1, ?2) "
          "ON CONFLICT (account_id) DO UPDATE SET document = ?2")
      .Bind(accountId, document)
      .Run();
}

// The first column of the first row, or nothing.
std::optional<std::string> FirstText(Statement& find) {
  if (!find.Step()) return std::nullopt;
  return find.Text(0);
}

// The notes of note_id, kind and document that a statement gives.
std::vector<AccountStore::Note> NotesOf(Statement& rows) {
  std::vector<AccountStore::Note> notes;
  while (rows.Step()) notes.push_back({.id = rows.Integer(0), .kind = rows.Text(1), .document = rows.Text(2)});
  return notes;
}

// The request's transaction of each thread, with the store that it belongs to.
thread_local AccountStore::Transaction* openTransaction = nullptr;

bool HasColumn(const Database& database, std::string_view table, std::string_view name) {
  Statement column = database.Prepare("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2");
  return column.Bind(table, name).Step();
}

// What every account's document holds of each kind of the index: the value (or its field) of each entry of a list.
struct IndexedList {
  AccountIndex::Kind kind;
  std::string_view list;
  // Empty for the entry itself.
  std::string_view field;
};
constexpr IndexedList kIndexedLists[] = {
    {AccountIndex::Kind::kStandsInPvpSeason, "$.pvp.seasons", "$.season_id"},
    {AccountIndex::Kind::kTrainedInSeason, "$.training.best", "$.season_id"},
    {AccountIndex::Kind::kHoldsTransaction, "$.purchase.records", "$.transaction_id"},
    {AccountIndex::Kind::kWasOnDevice, "$.identity.superseded_uuids", ""},
    {AccountIndex::Kind::kIsBoundTo, "$.identity.bindings", ""},
};

// Every account's entries, read by SQLite from the documents without parsing them into accounts.
AccountIndex ReadIndex(const Database& database) {
  std::map<std::string, std::vector<AccountIndex::Key>> keys;
  for (Statement ids = database.Prepare("SELECT account_id FROM accounts"); ids.Step();) keys[ids.Text(0)];
  for (const IndexedList& indexed : kIndexedLists) {
    Statement find = database.Prepare(
        "SELECT accounts.account_id, CASE WHEN ?2 = '' THEN entry.value ELSE json_extract(entry.value, ?2) END "
        "FROM accounts, json_each(accounts.document, ?1) AS entry");
    find.Bind(indexed.list, indexed.field);
    while (find.Step()) {
      const std::string key = find.Text(1);
      // A free pass's record has no transaction.
      if (!key.empty()) keys[find.Text(0)].emplace_back(indexed.kind, key);
    }
  }
  Statement pelka =
      database.Prepare("SELECT account_id FROM accounts WHERE json_extract(document, '$.party.total_status') > 0");
  while (pelka.Step()) keys[pelka.Text(0)].emplace_back(AccountIndex::Kind::kHasPelkaStatus, "");
  AccountIndex index;
  for (auto& [id, held] : keys) index.Put(id, std::move(held));
  return index;
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& stateFolder) : database_(OpenIn(stateFolder)) {
  if (database_.HasTable("exchanges") && !HasColumn(database_, "exchanges", "sender")) database_.Execute(kAddSender);
  if (database_.HasTable("notes") && !HasColumn(database_, "notes", "key")) database_.Execute(kAddNoteKey);
  if (database_.HasTable("notes") && !HasColumn(database_, "notes", "sum_mark")) database_.Execute(kAddNoteSum);
  database_.Execute(kSchema);
  TellWhatTheLogLost(database_, WasRunning(database_));
  // Into the file at once, so that a log lost before the next checkpoint is known for lost.
  MarkRunning(database_, true);
  database_.MoveLogIntoFile();
  for (Statement noted = database_.Prepare("SELECT account_id, count(*) FROM notes GROUP BY account_id");
       noted.Step();) {
    noted_[noted.Text(0)] = static_cast<std::size_t>(noted.Integer(1));
  }
  // The log is there now, and known for the one opened.
  if (database_.HasMoved()) RefuseToStart("the accounts' file or its log was removed as the sandbox started");
  const std::filesystem::path folder = stateFolder / kFolderName;
  if (std::filesystem::is_directory(folder)) CarryOver(folder);
}

void AccountStore::RefuseWritesToAMovedFile() const {
  if (!std::exchange(hasMoved_, true)) {
    LogLine(fmt::format(
        "sandbox: {} is no longer the file that the sandbox opened (removed, or another put in its place, while it "
        "runs): from now on it acknowledges no write; stop it, and start it again on a state folder that holds its "
        "accounts",
        database_.File().string()));
  }
  RefuseWritesToAMovedStore();
}

AccountStore::~AccountStore() {
  // A file put back in its place is the one opened, with all that this run acknowledged: the run stops as any other.
  if (database_.HasMoved() || (hasMoved_ && !std::filesystem::exists(database_.File()))) {
    LogLine(fmt::format(
        "sandbox: {} was removed or replaced while the sandbox ran: what this run stored is not in the state folder",
        database_.File().string()));
    return;
  }
  if (hasMoved_) {
    LogLine(fmt::format("sandbox: {} is back in its place, with every write that this run acknowledged",
                        database_.File().string()));
  }
  try {
    MarkRunning(database_, false);
  } catch (const Error& failure) {
    LogLine(fmt::format("sandbox: {}", failure.what()));
  }
}

AccountStore::Transaction& AccountStore::OpenTransaction() const {
  if (openTransaction == nullptr || &openTransaction->store_ != this) Fail("no request's transaction is open");
  return *openTransaction;
}

std::vector<Follow> AccountStore::FollowsOf(int friendId) const {
  std::map<std::pair<int, int>, Follow> follows;
  {
    const std::scoped_lock lock(mutex_);
    Statement rows = database_.Prepare(
        "SELECT follower, followed, since FROM follows WHERE follower = ?1 OR followed = ?1 ORDER BY follower, "
        "followed");
    rows.Bind(friendId);
    while (rows.Step()) {
      const Follow follow{.follower = static_cast<int>(rows.Integer(0)),
                          .followed = static_cast<int>(rows.Integer(1)),
                          .since = rows.Integer(2)};
      follows.emplace(std::pair(follow.follower, follow.followed), follow);
    }
  }
  if (openTransaction != nullptr && &openTransaction->store_ == this) {
    for (const auto& [pair, follow] : openTransaction->follows_) {
      if (pair.first != friendId && pair.second != friendId) continue;
      if (follow) {
        follows.emplace(pair, *follow);
      } else {
        follows.erase(pair);
      }
    }
  }
  std::vector<Follow> list;
  for (const auto& [pair, follow] : follows) list.push_back(follow);
  return list;
}

void AccountStore::PutFollow(const Follow& follow) {
  // Following again keeps the first time, the stored one too.
  std::optional<Follow>& pending = OpenTransaction().follows_[{follow.follower, follow.followed}];
  if (!pending) pending = follow;
}

void AccountStore::RemoveFollow(int follower, int followed) {
  OpenTransaction().follows_[{follower, followed}] = std::nullopt;
}

std::optional<std::string> AccountStore::FindCoopEvent(int eventId) const {
  if (openTransaction != nullptr && &openTransaction->store_ == this) {
    if (const auto put = openTransaction->coopEvents_.find(eventId); put != openTransaction->coopEvents_.end()) {
      return put->second;
    }
  }
  const std::scoped_lock lock(mutex_);
  Statement find = database_.Prepare("SELECT document FROM coop_events WHERE event_id = ?1");
  find.Bind(eventId);
  return FirstText(find);
}

void AccountStore::PutCoopEvent(int eventId, std::string_view document) {
  OpenTransaction().coopEvents_[eventId] = std::string(document);
}

std::vector<AccountStore::Note> AccountStore::NotesFor(std::string_view accountId, std::string_view kind) const {
  std::vector<Note> notes;
  {
    // Every call that opens an account asks, and few accounts have any.
    const std::scoped_lock counting(notedMutex_);
    if (!noted_.contains(accountId)) return notes;
  }
  const std::scoped_lock lock(mutex_);
  Statement rows = database_.Prepare(
      "SELECT note_id, kind, document FROM notes WHERE account_id = ?1 AND (?2 = '' OR kind = ?2) ORDER BY note_id");
  return NotesOf(rows.Bind(accountId, kind));
}

AccountStore::NoteSums AccountStore::SumsFor(std::string_view accountId, std::string_view kind) const {
  NoteSums sums;
  {
    const std::scoped_lock counting(notedMutex_);
    if (!noted_.contains(accountId)) return sums;
  }
  const std::scoped_lock lock(mutex_);
  Statement summed = database_.Prepare("SELECT mark, amount FROM note_sums WHERE account_id = ?1 AND kind = ?2");
  summed.Bind(accountId, kind);
  while (summed.Step()) sums.by_mark[summed.Integer(0)] = summed.Integer(1);
  Statement unsummed = database_.Prepare(
      "SELECT note_id, kind, document FROM notes WHERE account_id = ?1 AND kind = ?2 AND sum_mark IS NULL "
      "ORDER BY note_id");
  sums.unsummed = NotesOf(unsummed.Bind(accountId, kind));
  return sums;
}

void AccountStore::LeaveNote(std::string_view accountId, std::string_view kind, std::string document,
                             NoteKeeping keeping) {
  OpenTransaction().notesLeft_.push_back({.account_id = std::string(accountId),
                                          .kind = std::string(kind),
                                          .document = std::move(document),
                                          .keeping = std::move(keeping)});
}

void AccountStore::TakeNote(std::string_view accountId, std::int64_t noteId) {
  OpenTransaction().notesTaken_.emplace_back(accountId, noteId);
}

void AccountStore::CarryOver(const std::filesystem::path& folder) {
  std::vector<AccountFile> files;
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
    if (file.extension() != ".json") continue;
    try {
      files.push_back(FromJson<AccountFile>(ReadFile(file).value_or("")));
    } catch (const Error& failure) {
      Fail("{} is damaged: {}", file.string(), failure.what());
    }
  }
  Database::Transaction transaction(database_);
  for (const AccountFile& file : files) {
    // An account that is there already was carried over by a start that ended before the rename, and may have
    // changed since.
    Statement insert = database_.Prepare(
        "INSERT INTO accounts (account_id, document) VALUES (?1, ?2) ON CONFLICT (account_id) DO NOTHING "
        "RETURNING account_id");
    const bool isNew = insert.Bind(file.identity.account_id, ToJson(static_cast<const Account&>(file))).Step();
    if (isNew && !file.last_exchange.endpoint.empty()) {
      Exchange exchange = file.last_exchange;
      if (exchange.sender.empty()) exchange.sender = AccountSender(file.identity.account_id);
      PutExchange(database_, file.identity.account_id, ExchangeRow(exchange));
    }
  }
  transaction.Commit();

  std::filesystem::path aside = folder.parent_path() / kCarriedOverName;
  for (int number = 2; std::filesystem::exists(aside); ++number) {
    aside = folder.parent_path() / fmt::format("{}.{}", kCarriedOverName, number);
  }
  std::filesystem::rename(folder, aside);
  LogLine(fmt::format("sandbox: carried {} accounts over from {} into {}", files.size(), folder.string(), kFileName));
}

std::optional<Account> AccountStore::Parsed(std::optional<std::string> document) {
  // Outside the connection's lock: reading the JSON is the longest part of a look-up.
  if (!document) return std::nullopt;
  return FromJson<Account>(*document);
}

std::optional<Account> AccountStore::Find(std::string_view accountId) const {
  std::optional<std::string> document;
  {
    const std::scoped_lock lock(mutex_);
    Statement find = database_.Prepare("SELECT document FROM accounts WHERE account_id = ?1");
    document = FirstText(find.Bind(accountId));
  }
  return Parsed(std::move(document));
}

std::shared_ptr<const Account> AccountStore::Read(std::string_view accountId) const {
  {
    const std::scoped_lock lock(keptMutex_);
    if (const auto kept = kept_.find(accountId); kept != kept_.end() && kept->second.account) {
      return kept->second.account;
    }
  }
  std::optional<std::string> document;
  std::uint64_t reading = 0;
  {
    const std::scoped_lock lock(mutex_);
    Statement find = database_.Prepare("SELECT document FROM accounts WHERE account_id = ?1");
    document = FirstText(find.Bind(accountId));
    if (!document) return nullptr;
    // Within the database's lock, so that a commit after this reading comes after this mark too.
    const std::scoped_lock keptLock(keptMutex_);
    Kept& kept = kept_.try_emplace(std::string(accountId)).first->second;
    if (kept.account) return kept.account;
    kept.reading = reading = ++readings_;
  }
  auto read = std::make_shared<const Account>(FromJson<Account>(*document));
  const std::scoped_lock lock(keptMutex_);
  const auto kept = kept_.find(accountId);
  if (kept != kept_.end() && !kept->second.account && kept->second.reading == reading) kept->second.account = read;
  return read;
}

std::optional<Account> AccountStore::FindByFriendId(int friendId) const {
  std::optional<std::string> document;
  {
    const std::scoped_lock lock(mutex_);
    Statement find = database_.Prepare("SELECT document FROM accounts WHERE friend_id = ?1 AND friend_id <> 0");
    document = FirstText(find.Bind(friendId));
  }
  return Parsed(std::move(document));
}

const AccountIndex& AccountStore::Index() const {
  if (!index_) index_.emplace(ReadIndex(database_));
  return *index_;
}

std::vector<std::string> AccountStore::Indexed(AccountIndex::Kind kind, std::string_view key) const {
  const std::scoped_lock lock(mutex_, keptMutex_);
  return Index().Find(kind, key);
}

std::vector<std::string> AccountStore::TrainedIn(int seasonId) const {
  return Indexed(AccountIndex::Kind::kTrainedInSeason, std::to_string(seasonId));
}

std::vector<std::string> AccountStore::InPvpSeason(int seasonId) const {
  return Indexed(AccountIndex::Kind::kStandsInPvpSeason, std::to_string(seasonId));
}

std::vector<std::string> AccountStore::WithPelkaStatus() const {
  return Indexed(AccountIndex::Kind::kHasPelkaStatus, "");
}

bool AccountStore::HoldsTransaction(std::string_view transactionId) const {
  return !transactionId.empty() && !Indexed(AccountIndex::Kind::kHoldsTransaction, transactionId).empty();
}

std::optional<Account> AccountStore::FindByTransferId(std::string_view transferId) const {
  std::optional<std::string> document;
  {
    const std::scoped_lock lock(mutex_);
    Statement find = database_.Prepare("SELECT document FROM accounts WHERE transfer_id = ?1 AND transfer_id <> ''");
    document = FirstText(find.Bind(transferId));
  }
  return Parsed(std::move(document));
}

std::optional<Account> AccountStore::FindByDevice(std::string_view uuid) const {
  // A device that has no account yet sends none, and the other players of the pool are on no device.
  if (uuid.empty()) return std::nullopt;
  std::optional<std::string> document;
  {
    const std::scoped_lock lock(mutex_);
    Statement find = database_.Prepare("SELECT document FROM accounts WHERE uuid = ?1 LIMIT 1");
    document = FirstText(find.Bind(uuid));
  }
  // The device that an account is on now comes first, should one have been moved away from it and then back.
  if (document) return Parsed(std::move(document));
  const std::vector<std::string> movedAway = Indexed(AccountIndex::Kind::kWasOnDevice, uuid);
  return movedAway.empty() ? std::nullopt : Find(movedAway.front());
}

std::optional<Account> AccountStore::FindByBinding(std::string_view identity) const {
  const std::vector<std::string> bound = Indexed(AccountIndex::Kind::kIsBoundTo, identity);
  return bound.empty() ? std::nullopt : Find(bound.front());
}

std::optional<std::string> AccountStore::FindAnswer(std::string_view sender, std::string_view endpoint,
                                                    std::string_view request) const {
  if (sender.empty()) return std::nullopt;
  const std::string digest = DigestOf(endpoint, request);
  const std::string kept = KeptRequest(request);
  const std::scoped_lock lock(mutex_);
  Statement find = database_.Prepare(
      "SELECT answer FROM exchanges WHERE request_digest = ?1 AND sender = ?2 AND endpoint = ?3 AND request = ?4 "
      "LIMIT 1");
  find.Bind(digest, sender, endpoint, kept);
  return FirstText(find);
}

AccountStore::Transaction::Transaction(AccountStore& store) : store_(store) {
  if (openTransaction != nullptr) Fail("a request's transaction has begun within another");
  openTransaction = this;
}

AccountStore::Transaction::~Transaction() { openTransaction = nullptr; }

void AccountStore::Transaction::Commit(std::vector<Account> accounts, const Exchange* exchange) {
  if (std::exchange(isCommitted_, true)) Fail("a request's transaction is committed twice");
  // Everything but the writing itself is done before the database is taken.
  std::vector<std::pair<const std::string*, std::string>> documents;
  for (const Account& account : accounts) {
    if (account.identity.account_id.empty()) Fail("an account without an id cannot be stored");
    documents.emplace_back(&account.identity.account_id, ToJson(account));
  }
  std::optional<ExchangeRow> exchangeRow;
  if (exchange && !accounts.empty()) exchangeRow.emplace(*exchange);

  const std::scoped_lock lock(store_.mutex_);
  Database& database = store_.database_;
  // Acknowledged, a write into a file that nobody finds again would be lost at the stop.
  if (store_.hasMoved_ || database.HasMoved()) store_.RefuseWritesToAMovedFile();
  Database::Transaction transaction(database);
  for (const auto& [id, document] : documents) PutAccount(database, *id, document);
  if (exchangeRow) PutExchange(database, accounts.front().identity.account_id, *exchangeRow);
  for (const auto& [pair, follow] : follows_) {
    if (follow) {
      database.Prepare("INSERT INTO follows (follower, followed, since) VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING")
          .Bind(follow->follower, follow->followed, follow->since)
          .Run();
    } else {
      database.Prepare("DELETE FROM follows WHERE follower = ?1 AND followed = ?2").Bind(pair.first, pair.second).Run();
    }
  }
  for (const auto& [eventId, document] : coopEvents_) {
    database
        .Prepare(
            "INSERT INTO coop_events (event_id, document) VALUES (?1, ?2) "
            "ON CONFLICT (event_id) DO UPDATE SET document = excluded.document")
        .Bind(eventId, document)
        .Run();
  }
  std::set<std::string> noted;
  for (const auto& [accountId, noteId] : notesTaken_) {
    database.Prepare("DELETE FROM notes WHERE note_id = ?1").Bind(noteId).Run();
    noted.insert(accountId);
  }
  for (const LeftNote& note : notesLeft_) {
    const NoteKeeping& keeping = note.keeping;
    if (!keeping.key.empty()) {
      database.Prepare("DELETE FROM notes WHERE account_id = ?1 AND kind = ?2 AND key = ?3")
          .Bind(note.account_id, note.kind, keeping.key)
          .Run();
    }
    const std::optional<NoteSum>& sum = keeping.sum;
    database
        .Prepare(
            "INSERT INTO notes (account_id, kind, key, document, sum_mark, sum_amount) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(note.account_id, note.kind, keeping.key, note.document, sum ? std::optional(sum->mark) : std::nullopt,
              sum ? sum->amount : 0)
        .Run();
    if (keeping.most > 0) {
      database
          .Prepare(
              "DELETE FROM notes WHERE account_id = ?1 AND kind = ?2 AND note_id NOT IN "
              "(SELECT note_id FROM notes WHERE account_id = ?1 AND kind = ?2 ORDER BY note_id DESC LIMIT ?3)")
          .Bind(note.account_id, note.kind, static_cast<std::int64_t>(keeping.most))
          .Run();
    }
    noted.insert(note.account_id);
  }
  // As the rows stand now: a note taken in may have been put out of its place by another left meanwhile.
  std::map<std::string, std::size_t> counts;
  for (const std::string& accountId : noted) {
    Statement count = database.Prepare("SELECT count(*) FROM notes WHERE account_id = ?1");
    count.Bind(accountId).Step();
    counts[accountId] = static_cast<std::size_t>(count.Integer(0));
  }
  transaction.Commit();
  if (!counts.empty()) {
    const std::scoped_lock counting(store_.notedMutex_);
    for (const auto& [accountId, count] : counts) {
      if (count == 0) {
        store_.noted_.erase(accountId);
      } else {
        store_.noted_[accountId] = count;
      }
    }
  }
  // Still within the database's lock, so that what is kept follows the commits in their order.
  const std::scoped_lock kept(store_.keptMutex_);
  if (store_.index_) {
    for (const Account& account : accounts) {
      store_.index_->Put(account.identity.account_id, AccountIndex::KeysOf(account));
    }
  }
  // An account that others read is kept as stored now, which costs no reading; a reading under way is outdated.
  for (Account& account : accounts) {
    const auto kept = store_.kept_.find(account.identity.account_id);
    if (kept != store_.kept_.end()) kept->second = {.account = std::make_shared<const Account>(std::move(account))};
  }
}

}  // namespace sandbox
