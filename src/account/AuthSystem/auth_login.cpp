#include "account/AuthSystem/auth_login.h"

#include "Modules/Framework/Common/singleton.h"
#include "account/AuthSystem/brell_utility.h"
#include "account/AuthSystem/google_sign_in_helper.h"
#include "account/AuthSystem/publisher_log.h"
#include "engine/platform/services/sign_in.h"

namespace HX::GameModel::AuthCenterSystem {
namespace {

using AuthCenter::AuthInfo;
using platform::SignInProvider;
using platform::SignInResult;

platform::SignIn& OutsideSignIn() { return platform::Service<platform::SignIn>(); }

// Keeps the process alive for as long as it runs.
Routine RunProcess(Shared<AuthLoginProcess> process, AuthLogin::States states) {
  co_await process->Start(std::move(states));
}

}  // namespace

Routine AuthState::PostAuthCenter(AuthLoginProcess* process) {
  const auto answer = co_await PostToAuthCentre<AuthCenter::AuthResponse>(process->AuthInfo);
  errorCode_ = AuthResult::ConnectError;
  if (answer.Arrived()) OnRespone(answer.body, process->AuthInfo);
}

void AuthState::OnRespone(const AuthCenter::AuthResponse& response, AuthInfo& authInfo) {
  errorCode_ = response.AuthResult;
  if (errorCode_ != AuthResult::Success && errorCode_ != AuthResult::Continue) {
    Log::Warn(
        fmt::format("異常的AuthCenter登入結果 :　 {0} IOKey : {1}  Token: {2}", errorCode_, Log::kMask, Log::kMask));
    return;
  }
  Log::Info(fmt::format("AuthResult : {0} IOKey : {1}  Token: {2}", errorCode_, Log::kMask, Log::kMask));
  authInfo.IOKey = response.IOKey;
  authInfo.Token = response.Token;
}

void AuthLogin::LoginWithAccount(LoginWay loginWay, const std::string& account, Finished onFinish) {
  AuthInfo authInfo;
  authInfo.LoginWay = loginWay;
  authInfo.Account = account;
  StartLogin(std::move(authInfo), std::move(onFinish), {MakeShared<AuthState>(account)});
}

void AuthLogin::ThirdPartyLogin(LoginWay loginWay, Finished onFinish) {
  if (loginWay == LoginWay::InstantPlay) return Log::Error("立即玩");
  ThirdPartyFullLogin(loginWay, std::move(onFinish), {MakeShared<AuthState>()});
}

void AuthLogin::ThirdPartyFullLogin(LoginWay loginWay, Finished onFinish, States states) {
  struct ThirdParty {
    LoginWay way;
    std::string_view name;
    void (AuthLogin::*signIn)(Finished, States);
  };
  static constexpr ThirdParty kThirdParties[] = {{LoginWay::Google, "OnGoogleSignIn", &AuthLogin::OnGoogleSignIn},
                                                 {LoginWay::Apple, "OnSignInWithApple", &AuthLogin::OnSignInWithApple},
                                                 {LoginWay::Line, "OnLineSignIn", &AuthLogin::OnLineSignIn}};
  const auto* party = std::ranges::find(kThirdParties, loginWay, &ThirdParty::way);
  if (party == std::end(kThirdParties)) return onFinish(AuthResult::IOKeyError, nullptr);
  Log::Info(fmt::format("{0} use {1} to login.", loginWay, party->name));
  (this->*party->signIn)(std::move(onFinish), std::move(states));
}

void AuthLogin::OnGoogleSignIn(Finished onFinish, States states) {
  GoogleSignInHelper::Login({this, [=, this](const std::string& token) {
                               // So that the next login asks which account to use.
                               GoogleSignInHelper::Logout();
                               LoginWithToken(LoginWay::Google, token, onFinish, states);
                             }});
}

void AuthLogin::OnSignInWithApple(Finished onFinish, States states) {
  const auto signedIn = [=, this](const SignInResult& result) {
    LoginWithToken(LoginWay::Apple, result.idToken, onFinish, states);
  };
  OutsideSignIn().Start(SignInProvider::Apple, "", {this, signedIn});
}

void AuthLogin::OnLineSignIn(Finished onFinish, States states) {
  const Finished thenSignOut = Unowned([onFinish](AuthResult result, const AuthLoginProcess* process) {
    onFinish(result, process);
    OutsideSignIn().SignOut(SignInProvider::Line);
  });
  const auto signedIn = [=, this](const SignInResult& result) {
    if (result.error == SignInResult::kCancelled) return onFinish(AuthResult::UserCancel, nullptr);
    LoginWithToken(LoginWay::Line, result.idToken, thenSignOut, states);
  };
  OutsideSignIn().Start(SignInProvider::Line, "", {this, signedIn});
}

void AuthLogin::LoginWithToken(LoginWay loginWay, const std::string& tokenOrJson, Finished onFinish, States states) {
  if (tokenOrJson.empty()) return onFinish(AuthResult::ThirdPartyFailure, nullptr);
  Log::Info(EnumName(loginWay));
  AuthInfo authInfo;
  authInfo.LoginWay = loginWay;
  authInfo.Token = tokenOrJson;
  StartLogin(std::move(authInfo), std::move(onFinish), std::move(states));
}

void AuthLogin::StartLogin(AuthInfo authInfo, Finished onFinish, States states) {
  authInfo.GameId = AuthCenter::AuthCenterUtil::GameId;
  const auto process = MakeShared<AuthLoginProcess>();
  process->AuthInfo = authInfo;
  process->OnFinish.Add(this, [this, onFinish](int code, AuthLoginProcess& finished) {
    OnFinish(static_cast<AuthResult>(code), finished, onFinish);
  });
  Framework::Utilities::BrellUtility::SetLastLoginWay(authInfo.LoginWay);
  Log::Info(
      fmt::format("Start Login : {0}(UseIOKey : {1})", authInfo.LoginWay, Log::TrueOrFalse(!authInfo.IOKey.empty())));
  running_ = Framework::Common::Singleton<>::Helper().StartRoutine(RunProcess(process, std::move(states)));
}

void AuthLogin::OnFinish(AuthResult errorCode, AuthLoginProcess& process, const Finished& onFinish) {
  // First, since the callback may start another login or destroy this object.
  running_ = {};
  const LoginWay loginWay = process.AuthInfo.LoginWay;
  const std::string outcome = fmt::format("{0} Login {1}", loginWay, errorCode);
  if (errorCode == AuthResult::IOKeyError) {
    Log::Warn(outcome);
    ThirdPartyFullLogin(loginWay, onFinish, process.States);
  } else {
    if (errorCode != AuthResult::Success && errorCode != AuthResult::Continue) Log::Error(outcome);
    onFinish(errorCode, &process);
  }
  process.Dispose();
}

}  // namespace HX::GameModel::AuthCenterSystem
