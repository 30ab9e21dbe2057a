// AccountStore: the accounts of a state folder, one file each.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "sandbox/state/account.h"

namespace sandbox {

class AccountStore {
 public:
  // Throws for a file that cannot be read, so that no account is ever overwritten by a new one.
  explicit AccountStore(std::filesystem::path folder);

  // Null when there is none.
  const Account* Find(const std::string& accountId) const;
  const Account* FindWhere(const std::function<bool(const Account&)>& test) const;
  // Writes the file first: when that throws, the account stays as it was.
  void Save(Account account);

 private:
  std::filesystem::path folder_;
  std::map<std::string, Account> accounts_;
};

}  // namespace sandbox
