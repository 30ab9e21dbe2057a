// Call: one command being served, and SERVE, which puts a function in charge of a command.
//
//   void OnItemSell(Call& call, const ItemSellRequest& request, ItemSellResponse& response) {
//     for (const Item& item : request.sell_item_list) Charge(call, item.item_id, item.item_num);
//     ...
//   }
//   SERVE(ItemSell);
//
// The function works on a copy of the account, which is stored only when it returns; Refuse leaves no trace. An
// `assets` field of the answer is filled with whatever the function changed in the account's holdings.
#pragma once

#include <optional>
#include <string>

#include "engine/base/collections.h"
#include "engine/base/json.h"
#include "sandbox/frame/refusal.h"
#include "sandbox/frame/server.h"

namespace sandbox {

class Call {
 public:
  explicit Call(Server& server) : server(server), now(server.Now()) {}

  // The caller's account. A command that travels under the default key has none until its function opens one.
  Account& GetAccount();
  Holdings& GetHoldings() { return GetAccount().holdings; }
  Account& Open(const Account& account);

  // Adds what has changed in the holdings since the account was opened.
  void ReportChanges(Assets& assets);
  // Stores the opened account, if any, with the exchange that a retry would repeat.
  void Commit(Exchange exchange);

  Server& server;
  // Milliseconds since 1970.
  const std::int64_t now;

 private:
  std::optional<Account> account_;
  Holdings holdingsBefore_;
};

// Takes a request's JSON and gives the answer's.
using CommandFunction = std::string (*)(Call& call, std::string_view request);

bool AddCommand(const ORVFW::Http::Endpoint& endpoint, CommandFunction function);

template <class Descriptor,
          void (*kHandler)(Call&, const typename Descriptor::Request&, typename Descriptor::Response&)>
std::string RunHandler(Call& call, std::string_view request) {
  typename Descriptor::Response response;
  response.server_time = call.now;
  kHandler(call, FromJson<typename Descriptor::Request>(request), response);
  if constexpr (requires { response.assets; }) call.ReportChanges(response.assets);
  return ToJson(response);
}

}  // namespace sandbox

#define SERVE(Name)                                      \
  [[maybe_unused]] static const bool k##Name##IsServed = \
      AddCommand(Name##Descriptor::kEndpoint, &RunHandler<Name##Descriptor, &On##Name>)
