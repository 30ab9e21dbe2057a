// How the store's purchase manager starts a purchase and sees its receipt through to the game server.
#include "data/purchase/native_plugin.h"
#include "data/purchase/store_manager.h"
#include "engine/base/codecs.h"
#include "engine/base/collections.h"
#include "engine/base/json.h"
#include "engine/base/waits.h"
#include "net/launcher/dmm_help_manager.h"
#include "net/typed_command.h"

namespace ORVFW::InAppPurchase {
namespace {

constexpr const char* kUniqueId = "abcd";
constexpr int kStoreRefusedCode = -1;

// OnReceiptChecked finishes a transaction only for SUCCESS and INVALID_RECEIPT. An unknown code
// must therefore end as FAILURE, which leaves the transaction open at the store for another try.
PURCHASE_COMPLETE_RESULT ResultOf(int res_code) {
  switch (res_code) {
    case 0:
      return PURCHASE_COMPLETE_RESULT::SUCCESS;
    case 1100:
    case 1102:
    case 1111:
      return PURCHASE_COMPLETE_RESULT::INVALID_RECEIPT;
    case 302:
      return PURCHASE_COMPLETE_RESULT::RECEIPT_FOR_OTHER_ACCOUNT;
    default:
      return PURCHASE_COMPLETE_RESULT::FAILURE;
  }
}

// The server takes Base64 of ASCII.
std::string EncodeReceipt(const TransactionInfo& transaction) {
  // Works byte by byte, so a character of three UTF-8 bytes becomes three question marks. A
  // receipt that is already Base64 is not encoded a second time.
  std::string ascii = transaction.receipt;
  std::ranges::replace_if(ascii, [](unsigned char byte) { return byte > 0x7F; }, '?');
  return transaction.isBase64Encoded == 0 ? ToBase64(ascii) : ascii;
}

}  // namespace

bool Manager::SelectProduct(const std::string& product_id) {
  if (m_waitPurchase_) return false;
  StartRoutine(StartPurchase(product_id));
  m_waitPurchase_ = true;
  return true;
}

// The id is taken by value because the routine outlives the call, and a reference could dangle
// after the first wait.
Routine Manager::StartPurchase(std::string productID) {
  // Lets SelectProduct set m_waitPurchase_ first. If the store refused before that, the flag would
  // be set after its reset below and keep further purchases out.
  co_await NextFrame();
  if (NativePlugin::SelectProduct(productID, kUniqueId)) co_return;
  // Worked out anew instead of simply cleared, since a receipt may have been queued in the
  // meantime.
  UpdateWaitPurchase();
  PurchaseErrorDelegate(std::nullopt, kStoreRefusedCode, {InAppPurchaseException::ERRCODE_IAP_SELECTPRODUCT});
}

void Manager::PurchasedMessage(const std::string& text) { Enqueue(FromJson<QueueItem>(text)); }

void Manager::FailedMessage(const std::string& text) {
  const std::string id = FromJson<QueueItem>(text).transaction_id;
  FinishTransaction(id);
  PurchaseAbortedCallback(NativePlugin::GetTransactionInfo(id), PURCHASE_START_RESULT::ABORTED);
  UpdateWaitPurchase();
}

void Manager::DeferredMessage(const std::string& text) {
  const std::string id = FromJson<QueueItem>(text).transaction_id;
  PurchaseAbortedCallback(NativePlugin::GetTransactionInfo(id), PURCHASE_START_RESULT::DEFERRED);
  // The transaction is not finished at the store here; it just no longer counts as left over from
  // the set-up.
  std::erase(m_leftTransactionList_, id);
  UpdateWaitPurchase();
}

void Manager::PurchaseDetectedMessage(const std::string& text) {
  const auto item = FromJson<QueueItem>(text);
  if (std::ranges::count(m_purchasedQueue_, item.transaction_id, &QueueItem::transaction_id) > 0) return;
  // The transaction being checked has already left the queue, so the test above cannot find it.
  if (m_transactionInfo_.isValid() && m_transactionInfo_.transactionID == item.transaction_id) return;
  Enqueue(item);
  PurchaseDetectedCallback(item.product_id);
}

void Manager::QueueOpenTransactions() {
  const int count = NativePlugin::GetTransactionNum();
  for (int index = 0; index < count; ++index) {
    const std::string id = NativePlugin::GetTransactionID(index);
    if (id.empty()) continue;
    // The list outlives a set-up, so a transaction found open a second time must not be counted
    // twice.
    if (!Contains(m_leftTransactionList_, id)) m_leftTransactionList_.push_back(id);
    if (const auto info = NativePlugin::GetTransactionInfo(id)) Enqueue({info->productID, id});
  }
  UpdateWaitPurchase();
}

void Manager::Enqueue(const QueueItem& item) {
  if (Contains(m_purchasedQueue_, item)) return;
  m_purchasedQueue_.push_back(item);
  IsNewReceiptQueued = true;
}

void Manager::SetBlockReceipt(bool block) {
  blockReceipt_ = block;
  UpdateWaitPurchase();
}

bool Manager::IsCheckingReceipts() const {
  // Blocking holds back the queue only. A transaction already taken from it is still sent by
  // CheckQueue, so it counts here even while the block is on.
  const bool isWaiting = m_transactionInfo_.isValid() || (!blockReceipt_ && !m_purchasedQueue_.empty());
  return m_state_ == State::CHECK_RECEIPT || (m_state_ == State::MAIN && isWaiting);
}

void Manager::CheckQueue() {
  if (blockReceipt_) {
    UpdateWaitPurchase();
    // The flag is cleared at the end of each pass, so the owner hears of the block once for a new
    // arrival and not at every Update.
    if (IsNewReceiptQueued) PurchaseAbortedCallback(m_transactionInfo_, PURCHASE_START_RESULT::BLOCKED);
  } else {
    TakeNextTransaction();
  }
  if (m_transactionInfo_.isValid()) CompletePurchase(m_transactionInfo_.productID, EncodeReceipt(m_transactionInfo_));
  IsNewReceiptQueued = false;
}

void Manager::TakeNextTransaction() {
  while (!m_transactionInfo_.isValid() && !m_purchasedQueue_.empty()) {
    const auto info = NativePlugin::GetTransactionInfo(m_purchasedQueue_.front().transaction_id);
    m_purchasedQueue_.pop_front();
    if (info) {
      // m_waitPurchase_ is not worked out anew here: with the last item taken, the empty queue
      // would clear it while the receipt is still unchecked.
      m_transactionInfo_ = *info;
    } else {
      // An item that the store no longer knows must not keep new purchases out.
      UpdateWaitPurchase();
    }
  }
}

void Manager::CompletePurchase(const std::string& productID, const std::string& receiptEncoded) {
  // Leaving MAIN keeps Update from sending the same receipt again before the answer is there.
  m_state_ = State::CHECK_RECEIPT;
  PurchaseHttpRequestFunc(
      PurchaseCmd::Create(productID, receiptEncoded, "", DMMHelpManager::VewerID(), DMMHelpManager::OnetimeToken()),
      {this, &Manager::OnReceiptChecked});
}

void Manager::OnReceiptChecked(const Shared<Http::Command>& cmd, int res_code, const std::string& error_msg) {
  using enum PURCHASE_COMPLETE_RESULT;
  const PURCHASE_COMPLETE_RESULT result = ResultOf(res_code);
  // The id is needed to finish the transaction, so clear() comes after it. With other results the
  // transaction stays in place and is the first to be sent after the next set-up.
  if (result == SUCCESS || result == INVALID_RECEIPT) {
    FinishTransaction(m_transactionInfo_.transactionID);
    m_transactionInfo_.clear();
  }
  // After any error no further receipt is taken from the queue until a new set-up has led back to
  // MAIN.
  m_state_ = result == SUCCESS ? State::MAIN : State::WAIT;
  UpdateWaitPurchase();
  // The owner is told last, when the state and m_waitPurchase_ are up to date, so its handler can
  // already select the next product if no receipt is waiting.
  if (result == SUCCESS) return PurchaseSuccessDelegate(*cmd.As<PurchaseCmd>()->GetResponse());
  PurchaseErrorDelegate(m_transactionInfo_, res_code, {InAppPurchaseException::ERRCODE_IAP_FAILEDMESSAGE, error_msg});
}

void Manager::FinishTransaction(const std::string& transactionId) {
  NativePlugin::FinishTransaction(transactionId);
  std::erase(m_leftTransactionList_, transactionId);
}

}  // namespace ORVFW::InAppPurchase
