#include "account/AuthSystem/third_party_bind.h"

#include "account/AuthSystem/auth_login.h"
#include "account/AuthSystem/publisher_log.h"
#include "engine/base/waits.h"
#include "net/login/answer.h"
#include "net/login/login_manager.h"
#include "ui/flow/ask.h"

namespace ThirdPartyBind {
namespace {

using namespace HX;
using namespace HX::GameModel;
using namespace HX::GameModel::AuthCenter;
using namespace HX::GameModel::BindCenter;
using ORVFW::Login::LoginManager;

Routine TellFailure(Window window, std::string message) { return TellIn(window, "確認", std::move(message)); }

}  // namespace

Task<std::string> ThirdPartyLogin(LoginWay loginWay, Window window) {
  const Pending<std::pair<AuthResult, std::string>> finished;
  AuthCenterSystem::AuthLogin login;
  login.ThirdPartyLogin(loginWay,
                        Unowned([finished](AuthResult result, const AuthCenterSystem::AuthLoginProcess* process) {
                          finished.Set({result, process ? process->AuthInfo.Token : ""});
                        }));
  const auto [result, token] = co_await finished.Get();
  if (result == AuthResult::Success) co_return token;
  Log::Warn(fmt::format("Auth失敗  ErrorCode : {0}", result));
  co_await TellFailure(window, fmt::format("Auth異常，Error Code:{0}", result));
  co_return "";
}

Task<std::string> SendPhoneNumberRequest(std::string phoneNumber, Window window) {
  PhoneNumberRequest request;
  request.GameId = AuthCenterUtil::GameId;
  request.PhoneNumber = phoneNumber;
  const auto answer = co_await PostToAuthCentre<PhoneNumberResponse>(request);
  const AuthResult result = answer.body.AuthResult;
  if (!answer.Arrived()) {
    co_await TellFailure(window, DescribeHttpFailure(answer.result));
  } else if (result != AuthResult::Success) {
    Log::Warn(fmt::format("異常的AuthCenter登入結果 : {0}", result));
    co_await TellFailure(window, fmt::format("異常的AuthCenter登入結果 :　{0}", result));
  } else {
    Log::Info(fmt::format("AuthResult : {0} Session: {1}", result, Log::kMask));
    co_return answer.body.Session;
  }
  co_return "";
}

Task<SMSVerifyResponse> SendSMSVerifyRequest(std::string session, std::string number, std::string code, Window window) {
  SMSVerifyRequest request;
  request.GameId = AuthCenterUtil::GameId;
  request.LoginWay = LoginWay::PhoneNumber;
  request.Account = number;
  request.Session = session;
  request.SMSCode = code;
  const auto answer = co_await PostToAuthCentre<SMSVerifyResponse>(request);
  SMSVerifyResponse res;
  if (!answer.Arrived()) {
    co_await TellFailure(window, DescribeHttpFailure(answer.result));
    co_return res;
  }

  res.AuthResult = answer.body.AuthResult;
  const PhoneNumberSignInResult reason = res.PhoneNumberSignInResult = answer.body.PhoneNumberSignInResult;
  if (res.AuthResult == AuthResult::Success) {
    Log::Info(fmt::format("AuthResult : {0}", res.AuthResult));
    res.Token = answer.body.Token;
    co_return res;
  }
  Log::Warn(fmt::format("異常的AuthCenter登入結果 :　 {0}  Fail Type : {1}", res.AuthResult, reason));
  if (reason == PhoneNumberSignInResult::SMSVerifyExceedTimelimit) {
    co_await TellFailure(window, "驗證碼輸入錯誤次數過多，請等10分鐘後再試。");
  } else if (reason != PhoneNumberSignInResult::SMSCodeError) {
    co_await TellFailure(window, fmt::format("簡訊驗證錯誤 : {0}", reason));
  }
  co_return res;
}

Task<BindOrInheritanceResponse> ThirdPartyBindRequest(std::string token, Window window) {
  if (LoginManager::FriendCode() == 0) {
    const Answer<StatusCheckCmd> checked;
    LoginManager::StatusCheck(checked.Listener());
    co_await checked.Get();
  }

  const auto answer = co_await PostToBindCentre<BindOrInheritanceResponse>(
      BindOrInheritanceRequest{LoginManager::FriendCode(), LoginManager::Account(), LoginManager::TransferId(), token});
  using enum BindCenterResult;
  const BindCenterResult result = answer.body.Result;
  if (!answer.Arrived()) {
    co_await TellFailure(window, DescribeHttpFailure(answer.result));
  } else if (result == Success || result == InheritanceSuccess || result == ThridPartyAlreadyBind) {
    Log::Info(fmt::format("Result : {0}", result));
    co_return answer.body;
  } else {
    Log::Warn(fmt::format("綁定異常 :　 {0}", result));
    co_await TellFailure(window, fmt::format("登入錯誤 :　 {0}", result));
  }
  co_return {};
}

Task<std::optional<FetchBindingAccountInfoResponse>> FetchBindRequest() {
  const auto answer = co_await PostToBindCentre<FetchBindingAccountInfoResponse>(
      FetchBindingAccountInfoRequest{LoginManager::Account(), LoginManager::TransferId()});
  if (!answer.Arrived()) co_return std::nullopt;
  const BindCenterResult result = answer.body.Result;
  Log::Info(fmt::format("Result : {0}", result));
  // NoSuchData is an answer too: the account has no bindings.
  if (result != BindCenterResult::Success && result != BindCenterResult::NoSuchData) co_return std::nullopt;
  co_return answer.body;
}

Task<bool> UnBind(LoginWay loginWay) {
  const auto answer = co_await PostToBindCentre<UnbindResponse>(
      UnbindRequest{LoginManager::Account(), LoginManager::TransferId(), loginWay});
  Log::Info(fmt::format("Status:{0}, Contents:{1}", ToInt(answer.result), answer.body.Result));
  if (!answer.Arrived()) co_return false;
  Log::Info(fmt::format("Contents:{0}", answer.body.Result));
  co_return answer.body.Result == BindCenterResult::UnbindSuccess;
}

}  // namespace ThirdPartyBind
