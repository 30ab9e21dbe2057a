// Store: the platform's shop for goods that cost real money.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"
#include "engine/platform/service.h"

namespace platform {

struct StoreProduct {
  std::string product_id;
  std::string name;
  // As it is shown.
  std::string price;
  double amount = 0;
  std::string currency_code;
  RECORD(product_id, name, price, amount, currency_code);
};

// As JSON it is the receipt.
struct StoreTransaction {
  std::string product_id;
  std::string transaction_id;
  RECORD(product_id, transaction_id);
};

enum class PurchaseOutcome { kPurchased, kFailed, kDeferred };

// Every answer comes in a later frame.
class Store {
 public:
  using Local = class LocalStore;
  using ProductsFound = Callback<void(const std::vector<StoreProduct>&)>;
  using PurchaseEnded = Callback<void(PurchaseOutcome, const StoreTransaction&)>;
  virtual ~Store() = default;

  virtual bool CanMakePayments() = 0;
  // Unknown ids are left out.
  virtual void FindProducts(const std::vector<std::string>& productIds, ProductsFound found) = 0;
  // False, and no answer follows, when the store refuses to start.
  virtual bool StartPurchase(const std::string& productId, PurchaseEnded ended) = 0;
  // Paid for and not yet consumed, oldest first. They survive a restart.
  virtual std::vector<StoreTransaction> OpenTransactions() = 0;
  virtual bool Consume(const std::string& transactionId) = 0;
};

struct LocalStoreSettings {
  static constexpr std::string_view kSection = "local_store";
  std::vector<StoreProduct> products;
  RECORD(products);
};

// Sells the products of the settings for no money.
class LocalStore final : public Store {
 public:
  bool CanMakePayments() override { return true; }
  void FindProducts(const std::vector<std::string>& productIds, ProductsFound found) override;
  bool StartPurchase(const std::string& productId, PurchaseEnded ended) override;
  std::vector<StoreTransaction> OpenTransactions() override;
  bool Consume(const std::string& transactionId) override;

  // How the player answers the store's dialog.
  PurchaseOutcome outcome = PurchaseOutcome::kPurchased;
};

}  // namespace platform
