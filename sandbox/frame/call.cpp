#include "sandbox/frame/call.h"

#include "sandbox/rules/changes.h"

namespace sandbox {

Account& Call::GetAccount() {
  if (!account_) Fail("this command has not opened an account");
  return *account_;
}

Account& Call::Open(const Account& account) {
  holdingsBefore_ = account.holdings;
  return account_.emplace(DeepCopy(account));
}

void Call::ReportChanges(Assets& assets) { AddChanges(holdingsBefore_, GetHoldings(), assets); }

void Call::Commit(Exchange exchange) {
  if (!account_) return;
  account_->last_exchange = std::move(exchange);
  server.accounts.Save(*std::exchange(account_, std::nullopt));
}

}  // namespace sandbox
