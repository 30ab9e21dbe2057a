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

void Keep(const std::vector<StoreTransaction>& open) {
  Preferences::Current().SetString(kOpenTransactionsKey, ToJson(open));
  Preferences::Current().Save();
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
  if (outcome == PurchaseOutcome::kPurchased) {
    std::vector<StoreTransaction> open = OpenTransactions();
    open.push_back(transaction);
    Keep(open);
  }
  CallNextFrame(Unowned([ended, outcome = outcome, transaction] { ended(outcome, transaction); }));
  return true;
}

std::vector<StoreTransaction> LocalStore::OpenTransactions() {
  return FromJson<std::vector<StoreTransaction>>(Preferences::Current().GetString(kOpenTransactionsKey, "[]"));
}

bool LocalStore::Consume(const std::string& transactionId) {
  std::vector<StoreTransaction> open = OpenTransactions();
  const auto isIt = [&](const StoreTransaction& transaction) { return transaction.transaction_id == transactionId; };
  if (std::erase_if(open, isIt) == 0) return false;
  Keep(open);
  return true;
}

}  // namespace platform
