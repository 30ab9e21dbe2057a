// Call: one command being served, and SERVE, which puts a function in charge of a command.
//
//   void OnItemSell(Call& call, const ItemSellRequest& request, ItemSellResponse& response) {
//     for (const Item& item : request.sell_item_list) Charge(call, item.item_id, item.item_num);
//     ...
//   }
//   SERVE(ItemSell);
//
// The function works on copies of the accounts that it opens, which are stored together when it returns, in the one
// transaction that the call is; Refuse, or anything else that it throws, leaves no trace. An `assets` field of the
// answer is filled with whatever the function changed in the caller's holdings.
//
// A call holds each account that it opens (and what else it names with Hold) until it ends, so that calls of other
// accounts run beside it and none of the same account; one that finds an account held elsewhere starts again.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>

#include "engine/base/collections.h"
#include "engine/base/error.h"
#include "engine/base/json.h"
#include "sandbox/frame/request_bounds.h"
#include "sandbox/frame/server.h"
#include "sandbox/state/refusal.h"

namespace sandbox {

class Call {
 public:
  // Begins the transaction.
  explicit Call(Server& server);
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

  // The caller's account. A command that travels under the default key has none until its function opens one.
  Account& GetAccount();
  Holdings& GetHoldings() { return GetAccount().holdings; }
  // Makes a copy of the account the caller's, as it is stored once the call holds it.
  Account& Open(const Account& account);
  // Another player's account, which the call changes and stores together with the caller's; null when there is
  // none. Opening one twice gives the same copy.
  Account* OpenOther(const std::string& accountId);
  // Another player's account as it is stored, to read only: the call does not store it again. Null when there is
  // none; one opened by the call already is given as the call has changed it.
  const Account* ReadOther(const std::string& accountId);
  // Another player's account that is not stored yet, which the call stores together with the caller's.
  Account& OpenNewOther(Account account);

  // Holds something that calls of several accounts change in turn, such as a co-op event, or an account, until the
  // call ends. The first key is waited for; a later one that another call holds makes this call start again (it
  // throws Contended), holding it from the start.
  void Hold(const std::string& key) { keys_.Take(key); }
  // What a call that starts again takes first, in order.
  void HoldInOrder(const std::set<std::string>& keys) { keys_.TakeInOrder(keys); }
  const std::set<std::string>& Held() const { return keys_.Held(); }

  // Adds what has changed in the holdings since the account was opened.
  void ReportChanges(Assets& assets);
  // What the call has changed in the mission progress so far is not news, and is left out of the changes.
  void KeepMissionsQuiet() { holdingsBefore_.missions = GetHoldings().missions; }
  // Stores every account that has been opened, with the exchange that a retry would repeat, and ends the call's
  // transaction: all of it, or nothing when it throws.
  void Commit(const std::optional<Exchange>& exchange = std::nullopt);

  // Leaves a note for another player's account without opening it, which the next call that opens the account takes
  // in (`AddNoteReader`), within this call's transaction; `keeping` bounds what the notes of its kind come to.
  void LeaveNote(const std::string& accountId, std::string_view kind, std::string document, NoteKeeping keeping = {}) {
    server.accounts.LeaveNote(accountId, kind, std::move(document), std::move(keeping));
  }

  // Whether the caller's account has been opened.
  bool HasAccount() const { return account_.has_value(); }

  Server& server;
  // Milliseconds since 1970.
  const std::int64_t now;
  // The mark of the client that sent the command, from its cookie; empty before its first answer.
  std::string client;

 private:
  // Takes the notes left for the account, which the call has just opened, into it.
  Account& TakeNotes(Account& account);

  // Before the keys: a renewal of the master tables waits for the calls that hold them, and those never wait for it.
  std::shared_lock<std::shared_mutex> masterInUse_;
  HeldKeys keys_;
  AccountStore::Transaction transaction_;
  std::optional<Account> account_;
  Holdings holdingsBefore_;
  // By account id; a node stays where it is, so that a reference to one outlives the opening of others.
  std::map<std::string, Account> others_;
  // What the call has read only, as the store gave it.
  std::map<std::string, std::shared_ptr<const Account>> read_;
};

// Takes a note of its kind into the account that a call opens (see Call::LeaveNote). Call it from the initialiser of
// a constant in the rule's own file.
using NoteReader = void (*)(Call& call, Account& account, std::string_view document);
bool AddNoteReader(std::string_view kind, NoteReader reader);

// Takes a request's JSON and gives the answer's.
using CommandFunction = std::string (*)(Call& call, std::string_view request);

bool AddCommand(const ORVFW::Http::Endpoint& endpoint, CommandFunction function);

// What the game sends, and nothing else: a field that no request of the game's has, a number beyond its field and a
// text that is no JSON are refused as the client's fault.
template <class Request>
Request ReadRequest(Call& call, std::string_view text) {
  const ReadingBudget::Share share(call.server.reading, text.size());
  try {
    return FromJson<Request>(text, UnknownKeys::kFail);
  } catch (const Error&) {
    RefuseMalformed();
  }
}

template <class Descriptor,
          void (*kHandler)(Call&, const typename Descriptor::Request&, typename Descriptor::Response&)>
std::string RunHandler(Call& call, std::string_view request) {
  typename Descriptor::Response response;
  response.server_time = call.now;
  kHandler(call, ReadRequest<typename Descriptor::Request>(call, request), response);
  if constexpr (requires { response.assets; }) call.ReportChanges(response.assets);
  return ToJson(response);
}

}  // namespace sandbox

#define SERVE(Name)                                      \
  [[maybe_unused]] static const bool k##Name##IsServed = \
      AddCommand(Name##Descriptor::kEndpoint, &RunHandler<Name##Descriptor, &On##Name>)
