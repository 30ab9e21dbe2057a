/*
 * Keeps two maps in step, from key to account ids and from account id to its keys, so that
 * renewing an account touches only its own entries. KeysOf draws the keys from an account, Put
 * swaps them in and Find reads them; nothing here locks, so callers must.
 */
#include "sandbox/state/account_index.h"

#include <algorithm>

namespace sandbox {

std::vector<AccountIndex::Key> AccountIndex::KeysOf(const Account& account) {
  std::vector<Key> keys;
  for (const PvpSeason& stand : account.pvp.seasons) {
    keys.emplace_back(Kind::kStandsInPvpSeason, std::to_string(stand.season_id));
  }
  // A season with several best runs, say on three weekdays, gives the same key three times; Put
  // drops the repeats.
  for (const TrainingScore& best : account.training.best) {
    keys.emplace_back(Kind::kTrainedInSeason, std::to_string(best.season_id));
  }
  for (const PurchaseRecord& record : account.purchase.records) {
    // A free pass comes without a transaction.
    if (!record.transaction_id.empty()) keys.emplace_back(Kind::kHoldsTransaction, record.transaction_id);
  }
  for (const std::string& uuid : account.identity.superseded_uuids) keys.emplace_back(Kind::kWasOnDevice, uuid);
  for (const auto& [way, identity] : account.identity.bindings) keys.emplace_back(Kind::kIsBoundTo, identity);
  if (account.party.total_status > 0) keys.emplace_back(Kind::kHasPelkaStatus, "");
  return keys;
}

void AccountIndex::Put(const std::string& accountId, std::vector<Key> keys) {
  // Sorted first, because unique removes only neighbouring repeats.
  std::ranges::sort(keys);
  const auto [last, end] = std::ranges::unique(keys);
  keys.erase(last, end);
  std::vector<Key>& held = keysOf_[accountId];
  // The old keys go before the new ones come, so a key in both lists ends up present.
  for (const Key& key : held) {
    const auto found = accounts_.find(key);
    if (found == accounts_.end()) continue;
    found->second.erase(accountId);
    if (found->second.empty()) accounts_.erase(found);
  }
  for (const Key& key : keys) accounts_[key].insert(accountId);
  held = std::move(keys);
}

std::vector<std::string> AccountIndex::Find(Kind kind, std::string_view key) const {
  const auto found = accounts_.find(Key(kind, std::string(key)));
  if (found == accounts_.end()) return {};
  return {found->second.begin(), found->second.end()};
}

}  // namespace sandbox
