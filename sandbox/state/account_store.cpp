#include "sandbox/state/account_store.h"

#include "engine/base/files.h"
#include "engine/base/json.h"

namespace sandbox {

AccountStore::AccountStore(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder_)) {
    if (file.extension() != ".json") continue;
    try {
      auto account = FromJson<Account>(ReadFile(file).value_or(""));
      const std::string id = account.identity.account_id;
      accounts_[id] = std::move(account);
    } catch (const Error& failure) {
      Fail("{} is damaged: {}", file.string(), failure.what());
    }
  }
}

const Account* AccountStore::Find(const std::string& accountId) const {
  const auto found = accounts_.find(accountId);
  return found == accounts_.end() ? nullptr : &found->second;
}

const Account* AccountStore::FindWhere(const std::function<bool(const Account&)>& test) const {
  for (const auto& [id, account] : accounts_) {
    if (test(account)) return &account;
  }
  return nullptr;
}

void AccountStore::Save(Account account) {
  const std::string id = account.identity.account_id;
  // Named by the public id, since the account id is a secret and file names turn up in messages.
  WriteFile(folder_ / fmt::format("{}.json", account.holdings.player.friend_id), ToJson(account), {.ownerOnly = true});
  accounts_[id] = std::move(account);
}

}  // namespace sandbox
