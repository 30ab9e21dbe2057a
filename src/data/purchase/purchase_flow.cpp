// The flows in which DataManagerPurchase drives the store's purchase manager: the set-up and a purchase.
#include "core/analytics/attribution.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/purchase/native_plugin.h"
#include "data/purchase/store_manager.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/platform/settings.h"
#include "net/typed_command.h"

namespace {

using namespace ORVFW::InAppPurchase;
using ORVFW::Http::Command;
using Status = DataManagerPurchase::PurchaseResult::Status;

// The game server's code for a payment that the store has not settled yet.
constexpr int kPendingPaymentCode = 1112;

struct StoreSettings {
  static constexpr std::string_view kSection = "store";
  std::string public_key;
  RECORD(public_key);
};

// The manager has to exist before a flow starts.
Manager& Store() { return *Manager::Instance(); }

// While it lives, every screen takes a request to be running.
auto HoldPurchaseLock(DataManager& root) {
  root.lockByPurchase = true;
  // The guard clears the lock however the routine ends. The lock is a flag and not a count, so two
  // guards must not overlap: the first to go would release it for both.
  return ScopeGuard([&root] { root.lockByPurchase = false; });
}

// Either message ends in a restart, whichever way the window is answered. Only the text differs:
// for a pending payment it asks the player to come back once the transaction is over.
void ShowFailureAndRestart(Status status) {
  const char* message = status == Status::FAILURE_PENDING_PURCHASE
                            ? "無法確認該次交易。\n交易結束後，請回到閃亮亮&禮包購買畫面重新進行。"
                            : "購買失敗\n將回到標題畫面";
  Upcall<DataShell>::Get().ShowServerError("錯誤", message, DataShell::Buttons::kClose, [](int) {
    Upcall<DataShell>::Get().Restart();
    return true;
  });
}

}  // namespace

PurchaseConfig DataManagerPurchase::GetPurchaseConfig() { return {.language = 0, .platform_id = 2, .store_id = 2}; }

void DataManagerPurchase::SetupProduct() { StartFlow(Setup()); }

void DataManagerPurchase::SolutionPurchase(int productId) { StartFlow(Purchase(productId)); }

void DataManagerPurchase::StartFlow(Routine flow) {
  if (!currentEnumerator_) currentEnumerator_ = std::move(flow);
  // Run at once and not at the next update: the first steps reset the finish flag, so a window
  // that polls right after its request does not see the previous flow's true.
  currentEnumerator_.Run();
}

void DataManagerPurchase::UpdateByDataManager() { currentEnumerator_.Run(); }

Routine DataManagerPurchase::Setup() {
  purchaseProductList_.reset();
  isFinishSetupProduct_ = false;
  RequestGetPurchaseInternalList();
  co_await While(&DataManager::IsServerRequesting);

  // The store manager's commands go past the gate, so this lock is what shows the screens that
  // something is running.
  const auto lock = HoldPurchaseLock(parentData);
  const Pending<std::string> failure;
  Store().SetupFailedCallback = failure.Setter();
  StartStore();
  // A failure ends the wait too. The flow then still makes a list and finishes, so that the
  // polling window is not left waiting.
  co_await Until([&] { return Store().IsPrepared() || failure.IsSet(); });
  // A receipt that cannot be checked now stops the checks, and stays open at the store for the next set-up.
  co_await While([] { return Store().GetLeftTransactionNum() > 0 && Store().IsCheckingReceipts(); });

  purchaseProductList_ = MakeProductList();
  residuePurchaseNum = Store().residuePurchaseNum();
  // Raised last, so that whoever sees it finds the list and the allowance in place.
  isFinishSetupProduct_ = true;
}

void DataManagerPurchase::StartStore() {
  Manager& store = Store();
  store.QueryPurchaseOnResume = true;
  NativePlugin::SetGooglePublicKey(platform::SettingsOf<StoreSettings>().public_key);
  // The callbacks are in place before the manager starts, since receipts left from earlier can be
  // handled during the set-up.
  store.PurchaseSuccessDelegate = {this, &DataManagerPurchase::PurchaseSuccessCallback};
  store.PurchaseErrorDelegate = {this, &DataManagerPurchase::PurchaseFailedCallback};
  store.PurchaseAbortedCallback = {this, &DataManagerPurchase::PurchaseAbortedCallback};

  Manager::ProductIdMap storeIds;
  // Maps our id to the store's: a row 101 with the productId "p1" gives storeIds[101] = "p1".
  for (const auto& [id, row] : PurchaseProductStaticDataMap) storeIds[id] = row->productId;
  // Only a manager that is not yet prepared is initialised; a prepared one gets the new ids and a
  // restart.
  if (!store.IsPrepared()) return store.StartInitialize(GetPurchaseConfig(), &ServerRequest, std::move(storeIds));
  // The store's manager outlives a reload of the master data.
  store.serverMstId2ProductIdMap = std::move(storeIds);
  store.Restart();
}

PurchaseProductList DataManagerPurchase::MakeProductList() const {
  PurchaseProductList products;
  // Paid products are taken from the store's list and free monthly packs from the base list. The
  // comparison with `free` keeps a product that is in both from being added twice. A record
  // without a master row is skipped.
  const auto add = [&](const std::vector<Protocol::PurchaseInfo>& records, bool free) {
    for (const Protocol::PurchaseInfo& record : records) {
      const Row row = FindRow(record.productIdCommon);
      if (row && row->IsFreeMonthlyPack() == free) products.push_back(MakeShared<PurchaseProductOne>(*row, record));
    }
  };
  add(Store().GetProductInfo(), false);
  add(Store().ProductBaseList(), true);
  return products;
}

Routine DataManagerPurchase::Purchase(int productId) {
  // The shared pointer keeps the row alive through the waits, even if the static data is reloaded.
  // It is null for an unknown id, which is caught below before the row is used.
  const Row row = FindRow(productId);
  TimeManager::SetEnableTimeCmd(false);
  lastPurchaseResult_ = nullptr;
  isFinishPurchase_ = false;
  RequestGetPurchaseInternalList();
  // No money is taken on the strength of an old list and allowance.
  const bool isListFresh = co_await RequestsAnswered();

  // An absent list of ids counts as empty, so nothing can be bought before the server has named
  // what is on sale.
  if (!isListFresh || !row || !Contains(OrEmpty(productIdCommonListInternal_), productId)) {
    SetResult(Status::FAILURE_INTERRUPT);
  } else if (row->IsFreeMonthlyPack()) {
    co_await ObtainFreePack(row);
  } else {
    co_await PayAtStore(row);
  }

  // Each branch above leaves a result behind, so the pointer is set here.
  const Status status = lastPurchaseResult_->status;
  // The guard in PayAtStore has released the lock by now, so it is set again by hand, and this
  // flow does not release it. isFinishPurchase_ and the time command stay off as well.
  if (status == Status::FAILURE_APP_SERVER || status == Status::FAILURE_PENDING_PURCHASE) {
    // Nothing more may be sent until start-up has initialised the data root again.
    parentData.lockByPurchase = true;
    ShowFailureAndRestart(status);
    co_return;
  }
  TimeManager::SetEnableTimeCmd(true);
  if (status == Status::SUCCESS) co_await AfterPurchase(row);
  isFinishPurchase_ = true;
}

Routine DataManagerPurchase::ObtainFreePack(Row row) {
  // A free pack has no store receipt, so the receipt fields are blank. Its answer goes through the
  // same success callback as a paid one.
  DataManager::ServerRequest(PurchaseCmd::Create(row->productId, "", "", 0, ""),
                             {this, [this](const PurchaseCmd& cmd) { PurchaseSuccessCallback(*cmd.GetResponse()); }});
  co_await While(&DataManager::IsServerRequesting);
  // The gate has shown the error already.
  if (!lastPurchaseResult_) SetResult(Status::FAILURE_COMMON);
}

Routine DataManagerPurchase::PayAtStore(Row row) {
  const auto lock = HoldPurchaseLock(parentData);
  // A receipt that arrived meanwhile is not the outcome of this purchase.
  lastPurchaseResult_ = nullptr;
  // With 3000 left and a price of 4900 the purchase is refused before the store is asked; a price
  // of exactly 3000 passes. The unlimited value is tested first, since -1 is below any positive
  // price.
  if (residuePurchaseNum != kNoAllowanceLimit && residuePurchaseNum < row->priceInTax) {
    SetResult(Status::FAILURE_LIMIT_AGE);
  } else if (Store().state() == Manager::State::MAIN && Store().SelectProduct(row->productId)) {
    // The second condition ends the wait when the manager stops waiting without having reported a
    // result.
    co_await Until([this] { return lastPurchaseResult_ || !Store().IsWaitingForPurchase(); });
  }
  // Covers a manager that is not in its MAIN state, a purchase that did not start, and a wait that
  // ended without a result.
  if (!lastPurchaseResult_) SetResult(Status::FAILURE_INTERRUPT);
}

Routine DataManagerPurchase::AfterPurchase(Row row) {
  PrjUtil::SendAppsFlyerPurcaseLtvId(row->priceInTax, "JPY", row->productId, 1);
  // Fetched again because the purchase can change the allowance, the ids on sale and the sold-out
  // ids. The finish flag is raised only after this, so the window finds them up to date.
  RequestGetPurchaseInternalList();
  co_await While(&DataManager::IsServerRequesting);
  if (row->monthlyPackId == 0) co_return;

  // The new pass has reminders of its own.
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  flags.InformationsFlag.DisableMonthlyPackInfo1 = false;
  flags.InformationsFlag.DisableMonthlyPackInfo2 = false;
  // The flags were built from the current ones, so the others are sent unchanged.
  DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
  co_await While(&DataManager::IsServerRequesting);
}

void DataManagerPurchase::SetResult(Status status) { lastPurchaseResult_ = Share(PurchaseResult{status}); }

// Past the gate, so that no window opens. It has no owner, since the store's manager outlives this one.
void DataManagerPurchase::ServerRequest(const Shared<Command>& cmd, RequestFinished cb) {
  // The three handlers copy cb, because they run after this function has returned.
  const auto succeed = [cb](const Shared<Command>& answered) {
    cb(answered, 0, "");
    // Only the assets of a purchase info are applied here; those of a purchase are applied in
    // PurchaseSuccessCallback.
    if (const auto info = answered.As<PurchaseInfoCmd>()) {
      DataManager::UpdateUserAssetByAssets(info->GetResponse()->assets);
    }
  };
  const auto refuse = [cb](const Shared<Command>& refused) {
    cb(refused, refused->response->error_code->id, refused->response->error_code->msg);
  };
  // Here the error is handed in and not read from a response, as it is in the handler above.
  const auto giveUp = [cb](const Shared<Command>& failed, const ORVFW::Http::ErrorCode& error) {
    failed->Exit();
    cb(failed, error.id, error.msg);
  };
  Command::SetupRequest(cmd, Unowned(succeed), Unowned(refuse), Unowned(giveUp));
}

void DataManagerPurchase::PurchaseSuccessCallback(const Protocol::PurchaseResponse& response) {
  // Comes first, because it creates the result to which the loop below adds the released products.
  SetResult(Status::SUCCESS);
  DataManager::UpdateUserAssetByAssets(response.assets);
  for (const int id : response.new_release_idList) {
    const Row row = FindRow(id);
    // Ids without a master row or meant for another platform are left out.
    if (row && row->IsForThisPlatform()) lastPurchaseResult_->releasePurchaseProductList.push_back(row);
  }
}

void DataManagerPurchase::PurchaseFailedCallback(const std::optional<TransactionInfo>& /*tinfo*/, int error_code,
                                                 const InAppPurchaseException& /*exception*/) {
  // Tested before the general sorting, so that 1112 gets its own status and message.
  if (error_code == kPendingPaymentCode) return SetResult(Status::FAILURE_PENDING_PURCHASE);
  // The choice decides what follows: FAILURE_APP_SERVER makes Purchase restart the game, while
  // FAILURE_OS_SERVER only ends the flow with that result.
  SetResult(Command::IsStaticErrorCode(error_code) ? Status::FAILURE_OS_SERVER : Status::FAILURE_APP_SERVER);
}

void DataManagerPurchase::PurchaseAbortedCallback(const std::optional<TransactionInfo>& /*info*/,
                                                  PURCHASE_START_RESULT /*res*/) {
  // The reason for the abort is not passed on: every one gives the same status, which ends the
  // wait in PayAtStore.
  SetResult(Status::FAILURE_COMMON);
}
