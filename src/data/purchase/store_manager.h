// Manager: runs purchases at the platform's store, and has the game server check their receipts one at a time.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/verbose.h"
#include "core/singleton.h"
#include "data/purchase/store_types.h"

namespace ORVFW::InAppPurchase {

struct Verbose : Common::Verbose<Verbose> {};

// A transaction is finished at the store only when the game server has accepted its receipt or called it invalid. After
// any refusal the manager waits for its next set-up, which finds the transaction again.
class Manager final : public Common::Singleton<Manager> {
 public:
  MEMBER_ENUM(State, WAIT, INIT, GET_PRODUCT, SETUP, MAIN, CHECK_RECEIPT, ERROR);
  // From the game server's product ids to the store's.
  using ProductIdMap = std::map<int, std::string>;

  // How often a set-up asks for the product list before it fails.
  static constexpr int kProductListAttempts = 3;

  // A set-up ends with IsPrepared or with SetupFailedCallback.
  void StartInitialize(PurchaseConfig config, HttpRequestDelegate httpRequestFunc, ProductIdMap mstId2ProductIdMap);
  void Restart();
  void RequestProductsDataExternal();

  // False while another purchase runs or receipts wait. The outcome goes to one of the three purchase callbacks.
  bool SelectProduct(const std::string& product_id);
  bool SelectProductByIndex(int index) { return SelectProduct(m_productInfo_.at(index).productID); }

  // The server's products that the store has described.
  std::vector<Protocol::PurchaseInfo> GetProductInfo() const;
  ProductInfo GetProductInfo(const std::string& productID) const;
  // Empty for an unknown id.
  std::string MakeProductId(int mstId) const;
  const std::vector<Protocol::PurchaseInfo>& ProductBaseList() const;
  int residuePurchaseNum() const { return residuePurchaseNum_; }
  const PurchaseConfig& PurchaseConfigInfo() const { return m_purchaseConfig_; }

  State state() const { return m_state_; }
  bool IsPrepared() const { return m_prepared_; }
  bool IsSetupFinish() const { return m_setupFinish_; }
  bool IsSetupFailed() const { return m_setupFailed_; }
  bool IsWaitingForPurchase() const { return m_waitPurchase_; }
  // A receipt is at the server, or is about to go there.
  bool IsCheckingReceipts() const;
  static bool CanMakePayments();
  static int GetTransactionNum();
  // Of the transactions found open at a set-up, those not yet finished.
  int GetLeftTransactionNum() const { return static_cast<int>(m_leftTransactionList_.size()); }
  int purchaseQueueCount() const { return static_cast<int>(m_purchasedQueue_.size()); }
  const TransactionInfo& CurrentTransactionInfo() const { return m_transactionInfo_; }
  // While it is on, receipts are held back.
  bool BlockReceipt() const { return blockReceipt_; }
  void SetBlockReceipt(bool block);

  // Where the plug-in's messages arrive.
  void ReceiveMessage(std::string_view handler, const std::string& text);

  void Update() override;

  Callback<void(std::string message)> SetupFailedCallback;
  Callback<void(const std::optional<TransactionInfo>&, PURCHASE_START_RESULT)> PurchaseAbortedCallback;
  Callback<void(const std::string& productId)> PurchaseDetectedCallback;
  HttpRequestDelegate PurchaseHttpRequestFunc;
  SuccessDelegate PurchaseSuccessDelegate;
  ErrorDelegate PurchaseErrorDelegate;
  ProductIdMap serverMstId2ProductIdMap;
  bool QueryPurchaseOnResume = false;
  bool IsNewReceiptQueued = false;

 private:
  void OnSingletonAwake() override { Verbose::Enabled = true; }

  // The set-up.
  void BeginSetup();
  void FetchProductList();
  void OnProductList(const Shared<Http::Command>& cmd, int res_code, const std::string& error_msg);
  void FinishSetup();
  void SetupFinishedMessage(const std::string& text);
  void SetupFailedMessage(const std::string& message);
  void UpdateProductListMessage(const std::string& text);

  // Purchases and their receipts, in store_receipts.cpp.
  Routine StartPurchase(std::string productID);
  void PurchasedMessage(const std::string& text);
  void FailedMessage(const std::string& text);
  void DeferredMessage(const std::string& text);
  void PurchaseDetectedMessage(const std::string& text);
  void QueueOpenTransactions();
  void Enqueue(const QueueItem& item);
  void CheckQueue();
  void TakeNextTransaction();
  void CompletePurchase(const std::string& productID, const std::string& receiptEncoded);
  void OnReceiptChecked(const Shared<Http::Command>& cmd, int res_code, const std::string& error_msg);
  void FinishTransaction(const std::string& transactionId);
  void UpdateWaitPurchase() { m_waitPurchase_ = !m_purchasedQueue_.empty() && !blockReceipt_; }

  bool m_prepared_ = false;
  bool m_setupFinish_ = false;
  bool m_setupFailed_ = false;
  bool m_waitPurchase_ = false;
  State m_state_ = State::WAIT;
  int productListFailures_ = 0;
  std::optional<std::vector<Protocol::PurchaseInfo>> m_productBaseList_;
  int residuePurchaseNum_ = 0;
  std::vector<ProductInfo> m_productInfo_;
  // The receipt that is being checked.
  TransactionInfo m_transactionInfo_;
  std::deque<QueueItem> m_purchasedQueue_;
  std::vector<std::string> m_leftTransactionList_;
  PurchaseConfig m_purchaseConfig_;
  bool blockReceipt_ = false;
};

}  // namespace ORVFW::InAppPurchase
