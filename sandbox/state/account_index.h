// AccountIndex: which accounts hold what the look-ups of the store ask for inside the documents (a season stood in, a
// store's transaction, a device moved away from, a bound identity), so that no look-up reads every account. The store
// fills it once and renews an account's entries as each commit stores it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sandbox/state/account.h"

namespace sandbox {

class AccountIndex {
 public:
  enum class Kind {
    // By season id.
    kStandsInPvpSeason,
    kTrainedInSeason,
    kHoldsTransaction,
    kWasOnDevice,
    kIsBoundTo,
    // Under the empty key: the accounts that have reported a PelkaStatus total.
    kHasPelkaStatus,
  };
  using Key = std::pair<Kind, std::string>;

  // What an account is found by, as its document holds it.
  static std::vector<Key> KeysOf(const Account& account);

  // Puts the account under those keys, in place of what it was found by before.
  void Put(const std::string& accountId, std::vector<Key> keys);
  // The accounts found by the key, in the order of their ids.
  std::vector<std::string> Find(Kind kind, std::string_view key) const;

 private:
  std::map<Key, std::set<std::string>> accounts_;
  std::map<std::string, std::vector<Key>, std::less<>> keysOf_;
};

}  // namespace sandbox
