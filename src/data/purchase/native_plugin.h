// NativePlugin: the bridge to the store's plug-in, which is called by method name and answers with named messages.
#pragma once

#include <optional>
#include <string>

#include "core/log/verbose.h"
#include "data/purchase/store_types.h"

namespace ORVFW::InAppPurchase::NativePlugin {

struct Verbose : Common::Verbose<Verbose> {};

inline constexpr const char* kPluginClass = "com.ostrel.orv.brindle.iap.IAPHandler";

// The node to which the plug-in sends its messages, and the name of each.
struct InitInfo {
  std::string gameObjectName;
  std::string cbSetupFinished;
  std::string cbSetupFailed;
  std::string cbUpdateProductList;
  std::string cbPurchaseSuccess;
  std::string cbPurchaseFailure;
  std::string cbPurchaseRestore;
  std::string cbPurchaseDeferred;
  std::string cbPurchaseDetected;
  bool queryPurchaseOnResume = false;
};

bool CanMakePayments();
void Create(const InitInfo& initInfo);
void SetGooglePublicKey(const std::string& publicKey);

// The details of the ids added since Create arrive in a message, whose text goes to UpdateProductList.
void AddProductID(std::string pid);
void RequestProductsData();
void UpdateProductList(const std::string& res);
bool IsProductsDownloaded();
// Not valid for a product that the store has never described.
ProductInfo GetProductInfo(const std::string& pid);

// Whether the store has started the purchase.
bool SelectProduct(const std::string& pid, const std::string& uniq_id);

// The transactions that are paid for and not yet finished.
int GetTransactionNum();
std::string GetTransactionID(int idx);
std::optional<TransactionInfo> GetTransactionInfo(const std::string& tid);
bool FinishTransaction(const std::string& tid);
void ForceFinishTransactionAll();

}  // namespace ORVFW::InAppPurchase::NativePlugin
