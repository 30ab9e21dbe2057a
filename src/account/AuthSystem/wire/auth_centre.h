// What the client and the publisher's auth centre say to each other. The sandbox shares it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Modules/Framework/Utilities/json_helper.h"
#include "account/AuthSystem/wire/login_way.h"

namespace HX {

// What every record of a sign-in holds. Each record lists which of it travels.
struct IAuthInfo {
  HX::LoginWay LoginWay{};
  std::string Account;
  // The outside sign-in's token on the way out, and the publisher's once the auth centre has answered.
  std::string Token;
  std::string IOKey;
  std::string DeviceId;
  std::string ThirdPartyName;
  bool IsNewPlayer = false;
  std::int64_t PlayerId = 0;
};

}  // namespace HX

namespace HX::GameModel::AuthCenter {

NAMED_ENUM(PhoneNumberSignInResult, Success, SMSVerifyExceedTimelimit, ConnectError = 100, RedisSessionSettingFail,
           SessionNotExist, AcquireLockFail, InvalidParameter, CenterLogInFail, SMSCodeError, Unknown = 999);
// The language of the text message.
NAMED_ENUM(VellorLanguage, 繁體中文, 簡體中文, 英文, 日文, 韓文, 越南, 泰文);

namespace AuthCenterUtil {
inline constexpr const char* GameId = "Quorrel";
inline constexpr int PhoneAuthId = 5;
inline constexpr AuthCenter::VellorLanguage VellorLanguage = AuthCenter::VellorLanguage::繁體中文;
}  // namespace AuthCenterUtil

struct IGameInfo {
  std::string GameId;
};

struct IAuthResult {
  HX::AuthResult AuthResult = HX::AuthResult::Success;
};

struct IAuthResponse {
  std::string Token;
  std::string IOKey;
};

struct AuthInfo : Framework::Common::JsonObject<AuthInfo>, IAuthInfo, IGameInfo {
  static constexpr std::string_view kApi = "/api/WebApiAuth";
  FIELDS(LoginWay, Account, Token, IOKey, DeviceId, ThirdPartyName, GameId);
};

struct AuthResponse : Framework::Common::JsonObject<AuthResponse>, IAuthResult, IAuthResponse {
  FIELDS(AuthResult, Token, IOKey);
};

struct PhoneNumberRequest : IGameInfo {
  static constexpr std::string_view kApi = "/api/PhoneSignInOnSendPhoneNumber";
  std::string PhoneNumber;
  std::string Country;
  int PhoneAuthId = AuthCenterUtil::PhoneAuthId;
  AuthCenter::VellorLanguage VellorLanguage = AuthCenterUtil::VellorLanguage;
  FIELDS(GameId, PhoneNumber, Country, PhoneAuthId, VellorLanguage);
};

struct PhoneNumberResponse : IAuthResult {
  AuthCenter::PhoneNumberSignInResult PhoneNumberSignInResult{};
  // Goes back with the code.
  std::string Session;
  FIELDS(AuthResult, PhoneNumberSignInResult, Session);
};

// Its Account is the phone number.
struct SMSVerifyRequest : AuthInfo {
  static constexpr std::string_view kApi = "/api/PhoneSignInOnSendSMSVerify";
  std::string Session;
  std::string SMSCode;
  std::string Country;
  int PhoneAuthId = AuthCenterUtil::PhoneAuthId;
  AuthCenter::VellorLanguage VellorLanguage = AuthCenterUtil::VellorLanguage;
  DERIVED_FIELDS(AuthInfo, Session, SMSCode, Country, PhoneAuthId, VellorLanguage);
};

struct SMSVerifyResponse : IAuthResult, IAuthResponse {
  AuthCenter::PhoneNumberSignInResult PhoneNumberSignInResult{};
  FIELDS(AuthResult, PhoneNumberSignInResult, Token, IOKey);
};

}  // namespace HX::GameModel::AuthCenter
