/*
 * Takes the store manager through its set-up: it fetches the product list from the game server,
 * creates the plug-in, registers the store's ids and waits until their descriptions have been
 * downloaded. Update moves the state from INIT through GET_PRODUCT and SETUP to MAIN, where it
 * works off the receipt queue on each call. The plug-in reports through ReceiveMessage, and its
 * set-up messages leave their result in m_setupFinish_ and m_setupFailed_, which Update reads
 * later. A failed step leads to ERROR, from which Update tries again as long as m_setupFailed_ is
 * not set.
 */
#include "data/purchase/store_manager.h"

#include "data/purchase/native_plugin.h"
#include "engine/base/collections.h"
#include "engine/platform/url.h"
#include "net/typed_command.h"

namespace ORVFW::InAppPurchase {
namespace {

// The plug-in is given these names and ReceiveMessage looks them up again, so a new message needs
// an entry here and in the handler table.
const NativePlugin::InitInfo kMessages{.cbSetupFinished = "SetupFinishedMessage",
                                       .cbSetupFailed = "SetupFailedMessage",
                                       .cbUpdateProductList = "UpdateProductListMessage",
                                       .cbPurchaseSuccess = "PurchasedMessage",
                                       .cbPurchaseFailure = "FailedMessage",
                                       .cbPurchaseRestore = "RestoreMessage",
                                       .cbPurchaseDeferred = "DeferredMessage",
                                       .cbPurchaseDetected = "PurchaseDetectedMessage"};

}  // namespace

// A restored purchase takes the same way as a new one, through PurchasedMessage into the queue. A
// name that is not in the table makes at() throw std::out_of_range.
void Manager::ReceiveMessage(std::string_view handler, const std::string& text) {
  static const std::map<std::string_view, void (Manager::*)(const std::string&)> handlers{
      {kMessages.cbSetupFinished, &Manager::SetupFinishedMessage},
      {kMessages.cbSetupFailed, &Manager::SetupFailedMessage},
      {kMessages.cbUpdateProductList, &Manager::UpdateProductListMessage},
      {kMessages.cbPurchaseSuccess, &Manager::PurchasedMessage},
      {kMessages.cbPurchaseFailure, &Manager::FailedMessage},
      {kMessages.cbPurchaseRestore, &Manager::PurchasedMessage},
      {kMessages.cbPurchaseDeferred, &Manager::DeferredMessage},
      {kMessages.cbPurchaseDetected, &Manager::PurchaseDetectedMessage},
  };
  (this->*handlers.at(handler))(text);
}

void Manager::Update() {
  switch (m_state_) {
    case State::INIT:
      return FetchProductList();
    case State::SETUP:
      // The plug-in being ready is not enough, because FinishSetup reads the product descriptions,
      // which arrive later.
      if (m_setupFinish_ && NativePlugin::IsProductsDownloaded()) return FinishSetup();
      if (m_setupFailed_) m_state_ = State::ERROR;
      return;
    case State::MAIN:
      return CheckQueue();
    case State::ERROR:
      if (!m_setupFailed_) m_state_ = m_prepared_ ? State::MAIN : State::INIT;
      return;
    // WAIT, GET_PRODUCT and CHECK_RECEIPT are not left by polling, but by a request's callback or
    // a new set-up.
    default:
      return;
  }
}

void Manager::StartInitialize(PurchaseConfig config, HttpRequestDelegate httpRequestFunc,
                              ProductIdMap mstId2ProductIdMap) {
  m_purchaseConfig_ = std::move(config);
  PurchaseHttpRequestFunc = std::move(httpRequestFunc);
  serverMstId2ProductIdMap = std::move(mstId2ProductIdMap);
  // Only resets the flags and the state. The first request goes out at the next Update, by which
  // time the request function and the id map are in place.
  BeginSetup();
}

void Manager::Restart() {
  UpdateWaitPurchase();
  if (m_setupFailed_) {
    m_state_ = State::ERROR;
  } else {
    BeginSetup();
  }
}

// The queue and the current transaction are kept, so a receipt that the server has not settled is
// sent again once MAIN is reached.
void Manager::BeginSetup() {
  m_prepared_ = m_setupFinish_ = m_setupFailed_ = false;
  productListFailures_ = 0;
  m_state_ = State::INIT;
}

void Manager::FetchProductList() {
  // The state changes before the request, so that Update does not ask twice and an immediate
  // answer is not overwritten.
  m_state_ = State::GET_PRODUCT;
  PurchaseHttpRequestFunc(PurchaseInfoCmd::Create(), {this, &Manager::OnProductList});
}

void Manager::OnProductList(const Shared<Http::Command>& cmd, int res_code, const std::string& error_msg) {
  if (res_code != 0) {
    m_state_ = State::ERROR;
    // The first two failures leave m_setupFailed_ unset, so Update goes from ERROR back to INIT
    // and asks again. The third sets it and tells the owner, which ends the attempts.
    if (++productListFailures_ >= kProductListAttempts) SetupFailedMessage(error_msg);
    return;
  }
  const auto answer = cmd.As<PurchaseInfoCmd>()->GetResponse();
  m_productBaseList_ = answer->purchaseInfoList;
  residuePurchaseNum_ = answer->residuePurchaseNum;
  RequestProductsDataExternal();
}

void Manager::RequestProductsDataExternal() {
  // An outside caller may come too early or too late: without a product list there is nothing to
  // register, and a finished set-up must not be started over.
  if (m_prepared_ || !m_productBaseList_) return;
  m_setupFinish_ = m_setupFailed_ = false;
  NativePlugin::InitInfo info = kMessages;
  info.gameObjectName = GetNode().Name();
  info.queryPurchaseOnResume = QueryPurchaseOnResume;
  NativePlugin::Create(info);
  m_state_ = State::SETUP;
}

void Manager::SetupFinishedMessage(const std::string& /*text*/) {
  m_setupFinish_ = true;
  for (const auto& product : ProductBaseList()) NativePlugin::AddProductID(MakeProductId(product.productIdCommon));
  NativePlugin::RequestProductsData();
}

void Manager::SetupFailedMessage(const std::string& message) {
  // Set before the callback, so that a StartInitialize made inside it can clear the flag for good.
  m_setupFailed_ = true;
  SetupFailedCallback(message);
}

void Manager::UpdateProductListMessage(const std::string& text) {
  NativePlugin::UpdateProductList(platform::UnescapeUrl(text));
}

void Manager::FinishSetup() {
  // Holds one entry for each product of the server, in the server's order and including those that
  // are not valid. SelectProductByIndex counts in this list.
  m_productInfo_ = Select(ProductBaseList(), [this](const Protocol::PurchaseInfo& product) {
    return NativePlugin::GetProductInfo(MakeProductId(product.productIdCommon));
  });
  // Open transactions are queued before purchases are possible again, so their receipts go to the
  // server first.
  QueueOpenTransactions();
  m_prepared_ = true;
  m_state_ = State::MAIN;
}

const std::vector<Protocol::PurchaseInfo>& Manager::ProductBaseList() const { return OrEmpty(m_productBaseList_); }

std::string Manager::MakeProductId(int mstId) const { return ValueOr(serverMstId2ProductIdMap, mstId); }

std::vector<Protocol::PurchaseInfo> Manager::GetProductInfo() const {
  std::vector<Protocol::PurchaseInfo> list;
  for (const ProductInfo& described : m_productInfo_) {
    const auto* product = FindWhere(
        ProductBaseList(), [&](const auto& one) { return MakeProductId(one.productIdCommon) == described.productID; });
    if (described.valid && product) list.push_back(*product);
  }
  return list;
}

ProductInfo Manager::GetProductInfo(const std::string& productID) const {
  return FirstWhere(m_productInfo_, [&](const ProductInfo& info) { return info.productID == productID; });
}

bool Manager::CanMakePayments() { return NativePlugin::CanMakePayments(); }

int Manager::GetTransactionNum() { return NativePlugin::GetTransactionNum(); }

}  // namespace ORVFW::InAppPurchase
