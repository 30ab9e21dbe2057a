/*
 * Carries the launcher's identity into the platform SDK and looks after it from then on.
 * ResolveinItialize fetches the identity, initializes the SDK with it and waits for the login
 * check. Once that has succeeded, Update renews the tokens at each interval and watches the count
 * of connection errors.
 */
#include "net/launcher/dmm_help_manager.h"

#include "core/prj_util.h"
#include "core/upcall.h"
#include "engine/base/clock.h"
#include "engine/base/numbers.h"
#include "engine/base/waits.h"
#include "net/launcher/dmm_initializer.h"
#include "net/launcher/launcher_windows.h"

namespace DMMHelper {
namespace {

constexpr int kErrorsBeforeWindow = 4;
constexpr int kUnknownPoints = -1;

NetGameApiSdk& Sdk() { return platform::Service<NetGameApiSdk>(); }
LauncherWindows& Windows() { return Upcall<LauncherWindows>::Get(); }

}  // namespace

Routine DMMHelpManager::ResolveinItialize() {
  if (isItializeSuccess_) co_return;
  if (!co_await TakeIdentity()) {
    Windows().ShowBasic("錯誤", "遊戲啟動方式錯誤", &PrjUtil::ForceShutdown);
    co_await Until([] { return false; });
  }
  Sdk().Initialize(accessToken_, std::to_string(vewerId_), onetimeToken_, IsSandBox);
  // Cleared before CheckLogin, so that the wait below cannot end on the result of an earlier call.
  // After a failure isItializeSuccess_ stays false, and calling the routine again repeats the
  // whole hand-over.
  apiResultStatus_ = ApiResultStatus::None;
  Sdk().CheckLogin({this, &DMMHelpManager::OnSdkSuccess}, {this, &DMMHelpManager::OnSdkFailure});
  co_await Until([this] { return apiResultStatus_ != ApiResultStatus::None; });
  if (apiResultStatus_ == ApiResultStatus::Failure) co_return;
  isItializeSuccess_ = true;
  nextUpdateTokenTime_ = Clock::Current().LocalNow() + UpdateTokenInterval;
}

// A viewer id that is not a number is no identity.
Task<bool> DMMHelpManager::TakeIdentity() {
  const Pending<LoginResult> pending;
  const Ref<DMMInitializer> initializer = &GetNode().Add<DMMInitializer>();
  initializer->GetLoginResult(pending.Setter(), pending.SetterOf({}));
  const LoginResult identity = co_await pending.Get();
  initializer->Destroy();

  const std::optional<int> viewerId = ParseInt(identity.viewer_id);
  // Nothing is stored until the id has parsed, so a failed attempt leaves the members untouched.
  if (!viewerId) co_return false;
  vewerId_ = *viewerId;
  accessToken_ = identity.access_token;
  onetimeToken_ = identity.onetime_token;
  co_return true;
}

void DMMHelpManager::GetDmmPoint(Callback<void(int)> callback) {
  if (!isItializeSuccess_) return;
  Sdk().GetPoint(Unowned([callback](auto, const NetGameApiSdk::Result& result) { callback(result.can_use_point); }),
                 Unowned([callback](auto, int) { callback(kUnknownPoints); }));
}

void DMMHelpManager::OnSdkSuccess(NetGameApiSdk::Kind kind, const NetGameApiSdk::Result& result) {
  apiResultStatus_ = ApiResultStatus::Success;
  // The login check shares this callback but leaves the tokens alone; only an update replaces
  // them.
  if (kind != NetGameApiSdk::Kind::UpdateToken) return;
  onetimeToken_ = result.onetime_token;
  accessToken_ = result.access_token;
}

// A failed token update changes just the status: the old tokens stay in use and the manager still
// counts as initialized.
void DMMHelpManager::OnSdkFailure(NetGameApiSdk::Kind, int) { apiResultStatus_ = ApiResultStatus::Failure; }

void DMMHelpManager::Update() {
  if (!isItializeSuccess_) return;
  if (const DateTime now = Clock::Current().LocalNow(); nextUpdateTokenTime_ < now) {
    Sdk().UpdateToken({this, &DMMHelpManager::OnSdkSuccess}, {this, &DMMHelpManager::OnSdkFailure});
    // Set without waiting for the outcome, so a failed update is tried again only after a full
    // interval. With a login at 10:00, a step at 11:00:05 asks for tokens and the next request
    // falls due after 12:00:05.
    nextUpdateTokenTime_ = now + UpdateTokenInterval;
  }
  WatchConnectionErrors();
}

// Three errors do nothing; the fourth opens the window and restarts the count. An open server
// error window also sets the count to 0, since the player has then been told already.
void DMMHelpManager::WatchConnectionErrors() {
  if (connectError_) return;
  if (!Windows().IsServerErrorOpen()) {
    if (abErrorCnt < kErrorsBeforeWindow) return;
    SetBeforeUpdate(connectError_, ShowConnectError());
  }
  abErrorCnt = 0;
}

Routine DMMHelpManager::ShowConnectError() {
  co_await Windows().ShowOverlay("網路連線異常", "網路連線異常。 \n請檢查連線狀況後重試。");
  abErrorCnt = 0;
}

}  // namespace DMMHelper
