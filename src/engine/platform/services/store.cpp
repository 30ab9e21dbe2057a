#include "engine/platform/services/store.h"

#include "engine/base/codecs.h"
#include "engine/base/collections.h"
#include "engine/base/json.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"

namespace platform {
namespace {

constexpr const char* kOpenTransactionsKey = "local_store_transactions";
constexpr std::size_t kTransactionIdBytes = 8;

const std::vector<StoreProduct>& Products() { return SettingsOf<LocalStoreSettings>().products; }

// False when the disk refuses them; they stay in memory, for the next save.
bool Keep(const std::vector<StoreTransaction>& open) {
  Preferences::Current().SetString(kOpenTransactionsKey, ToJson(open));
  return Preferences::Current().TrySave();
}

}  // namespace

void LocalStore::FindProducts(const std::vector<std::string>& productIds, ProductsFound found) {
  const auto products = Where(
      Products(), [&](const StoreProduct& product) { return std::ranges::count(productIds, product.product_id) > 0; });
  CallNextFrame(Unowned([found, products] { found(products); }));
}

bool LocalStore::StartPurchase(const std::string& productId, PurchaseEnded ended) {
  if (std::ranges::count(Products(), productId, &StoreProduct::product_id) == 0) return false;
  const StoreTransaction transaction{productId, "local-" + ToHex(SecureRandomBytes(kTransactionIdBytes))};
  PurchaseOutcome ending = outcome;
  if (ending == PurchaseOutcome::kPurchased) {
    const std::vector<StoreTransaction> before = OpenTransactions();
    std::vector<StoreTransaction> open = before;
    open.push_back(transaction);
    // A purchase whose receipt could be lost with the process is not made, and costs nothing.
    if (!Keep(open)) {
      Preferences::Current().SetString(kOpenTransactionsKey, ToJson(before));
      ending = PurchaseOutcome::kFailed;
    }
  }
  CallNextFrame(Unowned([ended, ending, transaction] { ended(ending, transaction); }));
  return true;
}

std::vector<StoreTransaction> LocalStore::OpenTransactions() {
  return FromJson<std::vector<StoreTransaction>>(Preferences::Current().GetString(kOpenTransactionsKey, "[]"));
}

bool LocalStore::Consume(const std::string& transactionId) {
  std::vector<StoreTransaction> open = OpenTransactions();
  const auto isIt = [&](const StoreTransaction& transaction) { return transaction.transaction_id == transactionId; };
  if (std::erase_if(open, isIt) == 0) return false;
  // Consumed all the same: it is gone from memory, and the next save that works forgets it on the disk too.
  Keep(open);
  return true;
}

}  // namespace platform
