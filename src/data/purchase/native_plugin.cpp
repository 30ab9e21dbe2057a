/*
 * Calls the store's plug-in by method name and keeps the state needed between calls. Product data
 * makes a round trip: ids are collected after Create, requested as one text, and stored when the
 * plug-in's message is handed to UpdateProductList. Transactions are not cached but read from the
 * plug-in each time.
 */
#include "data/purchase/native_plugin.h"

#include <map>
#include <vector>

#include "core/native/native_bridges.h"
#include "data/purchase/desktop_store_plugin.h"
#include "engine/base/collections.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/platform/url.h"

namespace ORVFW::InAppPurchase::NativePlugin {
namespace {

struct Bridge {
  std::vector<std::string> productIds;
  std::map<std::string, ProductInfo> products;
  bool isLoaded = false;
  Shared<platform::NativeObject> plugin;
};

Bridge& State() { return World::System<Bridge>(); }

// Looks the plug-in up at the first call and reuses it afterwards.
const platform::NativeObject& Plugin() {
  if (!State().plugin) {
    platform::NativePlugins& plugins = platform::NativePlugins::Current();
    // The desktop version is defined only if the class is not there yet, so an existing definition
    // wins.
    if (!plugins.IsDefined(kPluginClass)) plugins.Define(kPluginClass, &MakeDesktopStorePlugin);
    State().plugin = ActivityPluginHook::GetPluginInstance(kPluginClass);
  }
  return *State().plugin;
}

}  // namespace

bool CanMakePayments() { return Plugin().Call<bool>("canMakePayments"); }

void Create(const InitInfo& initInfo) {
  Verbose::Enabled = true;
  // Only the ids are dropped. Products described earlier stay readable through GetProductInfo.
  State().productIds.clear();
  // The order is fixed, because the receiving side finds each message name by its position.
  Plugin().Call("Initialize", {initInfo.gameObjectName, initInfo.cbSetupFinished, initInfo.cbSetupFailed,
                               initInfo.cbUpdateProductList, initInfo.cbPurchaseSuccess, initInfo.cbPurchaseFailure,
                               initInfo.cbPurchaseRestore, initInfo.cbPurchaseDeferred, initInfo.cbPurchaseDetected,
                               initInfo.queryPurchaseOnResume});
}

void SetGooglePublicKey(const std::string& publicKey) { Plugin().Call("SetPublicKey", {publicKey}); }

void AddProductID(std::string pid) { State().productIds.push_back(std::move(pid)); }

void RequestProductsData() {
  Plugin().Call("getItemDetails", {Join(State().productIds, ",")});
  State().isLoaded = false;
}

void UpdateProductList(const std::string& res) {
  for (const platform::StoreProduct& product : FromJson<ProductDetails>(res).detail) {
    // Entries are replaced one by one: if a and b are described first and later only b, a keeps
    // its earlier details. The leading true marks the entry as valid.
    State().products[product.product_id] = {true,          product.product_id, product.name,
                                            product.price, product.amount,     product.currency_code};
  }
  // Set even when the message describes no products, since it records that an answer came.
  State().isLoaded = true;
}

bool IsProductsDownloaded() { return State().isLoaded; }

ProductInfo GetProductInfo(const std::string& pid) { return ValueOr(State().products, pid); }

bool SelectProduct(const std::string& pid, const std::string& uniq_id) {
  return Plugin().Call<bool>("StartPurchase", {pid, uniq_id});
}

int GetTransactionNum() { return Plugin().Call<int>("getPurchaseNum"); }

std::string GetTransactionID(int idx) { return Plugin().Call<std::string>("getPurchaseID", {idx}); }

std::optional<TransactionInfo> GetTransactionInfo(const std::string& tid) {
  // The plug-in sends the receipt escaped for a URL, so it has to be unescaped before it can be
  // parsed as JSON.
  const std::string receipt = platform::UnescapeUrl(Plugin().Call<std::string>("getTransactionString", {tid}));
  if (receipt.empty()) return std::nullopt;
  // The product id is taken from the receipt itself, and the full receipt text goes along with it.
  return TransactionInfo{tid, FromJson<QueueItem>(receipt).product_id, receipt};
}

bool FinishTransaction(const std::string& tid) { return Plugin().Call<bool>("consumePurchase", {tid}); }

void ForceFinishTransactionAll() { Plugin().Call("consumePurchaseAll"); }

}  // namespace ORVFW::InAppPurchase::NativePlugin
