#include "sandbox/frame/call.h"

#include "sandbox/frame/changes.h"

namespace sandbox {

Call::Call(Server& server)
    : server(server),
      now(server.Now()),
      masterInUse_(server.master.Use(now)),
      keys_(server.locks),
      transaction_(server.accounts) {}

Account& Call::GetAccount() {
  if (!account_) Fail("this command has not opened an account");
  return *account_;
}

namespace {

std::map<std::string, NoteReader, std::less<>>& NoteReaders() {
  static std::map<std::string, NoteReader, std::less<>> readers;
  return readers;
}

}  // namespace

bool AddNoteReader(std::string_view kind, NoteReader reader) {
  if (!NoteReaders().emplace(kind, reader).second) Fail("the notes of {} are read twice", kind);
  return true;
}

Account& Call::TakeNotes(Account& account) {
  for (const AccountStore::Note& note : server.accounts.NotesFor(account.identity.account_id)) {
    const auto reader = NoteReaders().find(note.kind);
    if (reader == NoteReaders().end()) continue;
    reader->second(*this, account, note.document);
    server.accounts.TakeNote(account.identity.account_id, note.id);
  }
  return account;
}

Account& Call::Open(const Account& account) {
  const std::string& id = account.identity.account_id;
  // A copy read before the call held the account may have changed since; a new account is stored by nobody else.
  if (!id.empty() && !keys_.Holds(id)) {
    Hold(id);
    if (std::optional<Account> stored = server.accounts.Find(id)) {
      holdingsBefore_ = stored->holdings;
      return TakeNotes(account_.emplace(std::move(*stored)));
    }
  }
  holdingsBefore_ = account.holdings;
  return TakeNotes(account_.emplace(DeepCopy(account)));
}

void Call::ReportChanges(Assets& assets) { AddChanges(holdingsBefore_, GetHoldings(), assets); }

Account* Call::OpenOther(const std::string& accountId) {
  if (account_ && account_->identity.account_id == accountId) Fail("the caller's account is opened as another's");
  if (const auto opened = others_.find(accountId); opened != others_.end()) return &opened->second;
  Hold(accountId);
  std::optional<Account> stored = server.accounts.Find(accountId);
  return stored ? &TakeNotes(others_.emplace(accountId, std::move(*stored)).first->second) : nullptr;
}

const Account* Call::ReadOther(const std::string& accountId) {
  if (const auto opened = others_.find(accountId); opened != others_.end()) return &opened->second;
  if (const auto read = read_.find(accountId); read != read_.end()) return read->second.get();
  std::shared_ptr<const Account> stored = server.accounts.Read(accountId);
  return stored ? read_.emplace(accountId, std::move(stored)).first->second.get() : nullptr;
}

Account& Call::OpenNewOther(Account account) {
  const std::string id = account.identity.account_id;
  if (others_.contains(id)) Fail("the account {} is stored already", id);
  const bool wasHeld = keys_.Holds(id);
  Hold(id);
  if (server.accounts.Find(id)) {
    // Another call has stored it since this one looked: this one starts again, and finds it.
    if (!wasHeld) throw Contended{id};
    Fail("the account {} is stored already", id);
  }
  return others_.emplace(id, std::move(account)).first->second;
}

void Call::Commit(const std::optional<Exchange>& exchange) {
  // The caller's account comes first, and keeps the exchange.
  const bool hasCaller = account_.has_value();
  std::vector<Account> changed;
  if (hasCaller) changed.push_back(*std::exchange(account_, std::nullopt));
  for (auto& [id, account] : others_) changed.push_back(std::move(account));
  others_.clear();
  transaction_.Commit(std::move(changed), exchange && hasCaller ? &*exchange : nullptr);
}

}  // namespace sandbox
