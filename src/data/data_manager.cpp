/*
 * Connects the command link to the data root and tells whether the server is busy. Commands from
 * ServerRequest or from the link pass through Send to the request gate, which Update drives in
 * each frame. Busy means a locked gate, either of the two locks here or a command in flight. The
 * connecting indicator and RequestsAnswered both go by that one answer.
 */
#include "data/data_manager.h"

#include "core/upcall.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/training/data_manager_training.h"
#include "engine/base/waits.h"
#include "net/commands_in_flight.h"
#include "net/data_link.h"
#include "net/manager.h"

void DataManager::OnSingletonAwake() {
  ORVFW::Http::DataLink& link = ORVFW::Http::DataLink::Get();
  link.requestsDisabled = {this, [this] { return DisableServerRequestByTutorial || DisableServerRequestByDebug; }};
  link.queueHeld = {this, [this] { return gate_.HoldsQueue(); }};
  link.serverRequest = {this, &DataManager::Send};
  link.updateUserAssetByAssets = {this, &DataManager::UpdateUserAssetByAssets};
  link.updateLastTrainingTime = {this,
                                 [](std::int64_t serverTime) { DmTraining().UpdateLastTrainingTime(serverTime); }};
}

void DataManager::Initialize() {
  gate_.Reset();
  lockByDebug = false;
  lockByPurchase = false;
  // A restart in the middle of the tutorial would otherwise wait for ever for its first answer.
  DisableServerRequestByTutorial = false;
  IsSetupData = false;
  // Has to run before CreateManagers, which replaces the character and quest managers whose assets
  // are released here.
  ReleaseParameterAssets();
  CreateManagers();
}

void DataManager::Send(const Shared<ORVFW::Http::Command>& cmd, ORVFW::Http::Command::Handler cb) {
  // Under the tutorial flag the command is dropped together with its callback, which then never
  // runs.
  if (!Instance()->DisableServerRequestByTutorial) Gate().Watch(cmd, std::move(cb));
}

bool DataManager::IsServerRequesting() {
  // Without a root there are no locks to ask, and the command flag alone decides.
  const Ref<DataManager> root = Instance();
  if (root && (root->gate_.IsLocked() || root->lockByPurchase || root->lockByDebug)) return true;
  return ORVFW::Http::IsCmdProcessing();
}

void DataManager::Update() {
  gate_.Update();
  Upcall<DataShell>::Get().SetConnecting(IsServerRequesting());
  if (dmPurchase_) dmPurchase_->UpdateByDataManager();
}

Task<bool> RequestsAnswered() {
  // Both values are taken before the wait: with 3 failures before it and 4 after it the result is
  // false, and a failure already showing gives false as well.
  const int failuresBefore = DataManager::Gate().FailureCount();
  const bool failingAlready = DataManager::Gate().IsFailing();
  co_await While(&DataManager::IsServerRequesting);
  co_return !failingAlready && DataManager::Gate().FailureCount() == failuresBefore;
}
