/*
 * Runs the login window of the title screen and carries its result through to the account. Run
 * shows the window, gets a token for the chosen way and passes it to Login, which asks the bind
 * centre and then either refreshes the device's own account or takes over the one that owns the
 * identity. The button listeners and LoginWin communicate through chosen_, where None means that
 * no choice has been made. Init must come before Run, since it creates the windows and connects
 * the buttons.
 */
#include "account/login_way/title_login.h"

#include "account/AuthSystem/publisher_settings.h"
#include "account/AuthSystem/third_party_bind.h"
#include "account/login_way/login_way_flags.h"
#include "account/web/web_view_window_ctrl.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/platform/preferences.h"
#include "engine/templates/resources.h"
#include "net/login/answer.h"
#include "net/login/login_manager.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/advertise_banner_ctrl.h"

REGISTER_COMPONENT(TitleLoginInfo);

namespace {

using HX::LoginWay;
using HX::GameModel::BindCenter::BindCenterResult;
using HX::GameModel::BindCenter::BindOrInheritanceResponse;
using ORVFW::Login::LoginManager;
using TransferResult = LoginManager::TRANSFER_RESULT;
using ButtonField = Ref<CguiButtonCtrl> TitleLoginInfo::*;

constexpr float kAppleRowHeight = 100;
constexpr float kDecorateRise = 50;

// The buttons are pointers to members, to be applied to a TitleLoginInfo. The unbind one is null
// for a way that cannot be unbound, so test it before use.
struct WayButtons {
  LoginWay way;
  ButtonField login;
  ButtonField unbind;
  // How far it moves to close the gap that Apple's row leaves.
  float rise;
};

// A negative rise moves a button down: with -90, Line's goes from height 200 to 110.
constexpr WayButtons kWays[] = {
    {LoginWay::Line, &TitleLoginInfo::LineLogin, &TitleLoginInfo::LineUnBind, -90},
    {LoginWay::Google, &TitleLoginInfo::GoogleLogin, &TitleLoginInfo::GoogleUnBind, -70},
    {LoginWay::PhoneNumber, &TitleLoginInfo::PhoneLogin, &TitleLoginInfo::PhoneUnBind, -50},
    {LoginWay::Apple, &TitleLoginInfo::AppleLogin, &TitleLoginInfo::AppleUnBind, 0},
    {LoginWay::InstantPlay, &TitleLoginInfo::ImmediatelyPlay, nullptr, 30},
};

void Raise(Node& node, float rise) { node.SetLocalPosition(node.LocalPosition() + kUp * rise); }

// An account's id is also a password of its transfer id.
Task<TransferResult> MoveAccountHere(std::string transferId, std::string account) {
  // Makes a routine out of a call that reports to a listener: the answer's listener goes out with
  // the request, and Get waits for the reply.
  const Answer<AccountTransferCmd> answer;
  LoginManager::AccountTransfer(answer.Listener(), transferId, account);
  co_return static_cast<TransferResult>((co_await answer.Get())->result);
}

}  // namespace

void TitleLogin::Init(Node& parent) {
  TitleInfo = Resources::Instantiate("Prefabs/Window_Login", parent).Require<TitleLoginInfo>();
  signIn_ = OutsideSignIn::Create(parent);
  CloseAppleRow();
  TitleLoginInfo& info = *TitleInfo;
  for (const auto& [way, login, unbind, rise] : kWays) {
    (info.*login)->AddOnClickListener(Callback<>(this, [this, way] {
      // The first click wins; later ones are ignored until LoginWin sets chosen_ back to None.
      if (chosen_ == LoginWay::None) chosen_ = way;
    }));
    if (unbind) (info.*unbind)->AddOnClickListener(Callback<>(this, [this, way] { StartRoutine(UnBind(way)); }));
  }
  // Deletes all the stored preferences, not just the login flags.
  info.DeletePlayerPrefs->AddOnClickListener(Callback<>([] { platform::Preferences::Current().DeleteAll(); }));
}

// This edition has no Apple sign-in.
void TitleLogin::CloseAppleRow() {
  TitleLoginInfo& info = *TitleInfo;
  info.AppleLogin->GetNode().SetActive(false);
  RectTransform& background = info.LoginBackground->GetRect();
  background.SetSizeDelta(background.SizeDelta() - Vec2(0, kAppleRowHeight));
  for (const WayButtons& buttons : kWays) Raise((info.*buttons.login)->GetNode(), buttons.rise);
  Raise(*info.Decorate, kDecorateRise);
}

Routine TitleLogin::UnBind(LoginWay loginWay) {
  // Without the bind centre's consent the flag and the button stay, so the player can try again.
  if (!co_await ThirdPartyBind::UnBind(loginWay)) co_return;
  LoginWayFlags::SetBound(loginWay, false);
  // The flags follow the bind centre at the next entry anyway, so a disk that refuses them costs nothing.
  platform::Preferences::Current().TrySave();
  ShowBindings();
}

// The flags follow the bind centre at every entry to the game, so a way that they lack has nothing to unbind.
void TitleLogin::ShowBindings() {
  for (const WayButtons& buttons : kWays) {
    if (buttons.unbind) (*TitleInfo.*buttons.unbind)->GetNode().SetActive(LoginWayFlags::IsBound(buttons.way));
  }
}

Task<TitleLogin::Outcome> TitleLogin::Run() {
  const ScopeGuard hideMask([mask = TitleInfo->Mask] {
    if (mask) mask->SetActive(false);
  });
  TitleInfo->Mask->SetActive(true);
  // Goes round again when the sign-in gives no token or Login returns no outcome. A player who
  // picks Google and then cancels is thus back at the login window, while closing that window,
  // instant play and a failed connection each end the loop.
  for (;;) {
    const LoginWay way = co_await LoginWin();
    if (way == LoginWay::None) co_return Outcome::kClosed;
    if (way == LoginWay::InstantPlay) {
      co_await Immediately();
      co_return Outcome::kImmediately;
    }
    const std::string token = co_await signIn_.ObtainToken(way);
    if (token.empty()) continue;
    const std::optional<Outcome> outcome = co_await Login(way, token);
    co_await Until([] { return CanvasManager::HdlOpenWindowBasic().IsIdle(); });
    if (outcome) co_return *outcome;
  }
}

Task<LoginWay> TitleLogin::LoginWin() {
  const Ref<CguiOpenWindowCtrl> window = TitleInfo->LoginWindow;
  window->Setup(std::nullopt, std::nullopt, std::nullopt, true);
  window->Open();
  // Without this reset, the choice of the last round would still stand and the listeners would
  // ignore new clicks.
  chosen_ = LoginWay::None;
  // Waits for the window to leave its closed state; otherwise the idle test below could still hold
  // from before the opening and end the wait at once.
  co_await Until([&] { return !window->FinishedClose(); });
  ShowBindings();
  // A choice made during the opening counts only once the window is fully open. If the window goes
  // idle without a choice, None is returned and Run reports kClosed.
  co_await Until([&] { return (chosen_ != LoginWay::None && window->FinishedOpen()) || window->IsIdle(); });
  // Copied before the closing, as a click that arrives while the window closes could still change
  // chosen_.
  const LoginWay way = chosen_;
  window->ForceClose();
  co_await Until([&] { return window->IsIdle(); });
  co_return way;
}

Routine TitleLogin::Immediately() {
  co_await NextFrame();
  LoginWayFlags::SetImmediatelyPlay();
}

Task<std::optional<TitleLogin::Outcome>> TitleLogin::Login(LoginWay loginWay, std::string token) {
  const BindOrInheritanceResponse answer = co_await ThirdPartyBind::ThirdPartyBindRequest(token, signIn_.MessageWindow);
  // Tested before Result, which is Success by default and would make a failed request look like a
  // binding.
  if (answer.Account.empty()) {
    co_await Until([] { return CanvasManager::HdlOpenWindowBasic().IsIdle(); });
    co_await Confirm("連線錯誤");
    co_return Outcome::kFailed;
  }

  bool isLoggedIn = false;
  // Success means that the identity goes with this device's account, InheritanceSuccess that it
  // belongs to another one. Other results are only reported, and with no outcome returned Run
  // offers the login window again.
  if (answer.Result == BindCenterResult::Success) {
    isLoggedIn = co_await RefreshOwnAccount();
  } else if (answer.Result == BindCenterResult::InheritanceSuccess) {
    isLoggedIn = co_await TakeOver(answer);
  } else {
    co_await Confirm(answer.Result == BindCenterResult::ThridPartyAlreadyBind ? "帳號無法重複綁定" : "帳號錯誤");
  }
  if (!isLoggedIn) co_return std::nullopt;
  // Reached only after the account transfer has succeeded, so a declined or failed takeover leaves
  // the flag alone.
  LoginWayFlags::SetBound(loginWay, true);
  co_return Outcome::kBound;
}

Task<bool> TitleLogin::TakeOver(BindOrInheritanceResponse owner) {
  const std::string question = "是否覆蓋當前資料？\n警告：覆蓋後會遺失當前資料";
  // An answer other than yes keeps the current account, as the takeover replaces its data.
  if (co_await AskIn(signIn_.MessageWindow, "確認", question, PresetType::NO_YES) != kYes) co_return false;
  const TransferResult result = co_await MoveAccountHere(owner.TransferId, owner.Account);
  co_await Confirm(result == TransferResult::SUCCESS ? "登入成功" : fmt::format("登入失敗: {0}", result));
  co_return result == TransferResult::SUCCESS;
}

Task<bool> TitleLogin::RefreshOwnAccount() {
  // Transfers the account to itself: its own transfer id, with its account id as the password.
  const TransferResult result = co_await MoveAccountHere(LoginManager::TransferId(), LoginManager::Account());
  co_await Confirm(result == TransferResult::SUCCESS ? "登入成功" : "登入失敗");
  co_return result == TransferResult::SUCCESS;
}

Routine TitleLogin::Confirm(std::string message) { return TellIn(signIn_.MessageWindow, "確認", std::move(message)); }

Task<bool> TitleLogin::Logout() {
  if (co_await Ask("登出", "是否登出？", PresetType::CANCEL_OK) != kYes) co_return false;
  // Happens only after the player agrees. It clears what this device holds; the bindings at the
  // bind centre are not touched. True tells the caller that the account data is gone.
  LoginManager::DeleteAccountData();
  LoginWayFlags::Clear();
  co_await Tell("登出", "已登出，重新載入");
  co_return true;
}

Routine TitleLogin::ShowDeleteAccountMessage() {
  CanvasManager::HdlWebViewWindowCtrl().Open(HX::PublisherSettings::Get().account_deletion_url);
  CanvasManager::HdlAdevertiseBannerCtrl().ClaerProgress();
  // Gives the web view a frame to leave its closed state, since FinishedClose could otherwise
  // still be true from before. The routine ends when the page is closed and does not report
  // whether the player deleted the account.
  co_await NextFrame();
  co_await Until([] { return CanvasManager::HdlWebViewWindowCtrl().FinishedClose(); });
}
