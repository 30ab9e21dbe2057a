// The records that the publisher's services keep or exchange among themselves; the client sends none of them.
#pragma once

#include "account/AuthSystem/wire/auth_centre.h"
#include "engine/base/json.h"

namespace HX::Framework::Common {
// Counts from 0, so a value-initialised Platform is PC and not NONE.
NAMED_ENUM(Platform, PC, Android, iOS, NONE = 255);
}  // namespace HX::Framework::Common

namespace HX::GameModel {

// Of the inherited members, IsNewPlayer and PlayerId are not in FIELDS and so do not travel. A
// default LoginWay is 0, which names no way, as the named values start at 2.
struct LoginInfo : Framework::Common::JsonObject<LoginInfo>, IAuthInfo {
  Framework::Common::Platform Platform{};
  std::string Version;
  std::int64_t CodeVersionNumber = 0;
  std::string PushNotificationToken, DeviceName, Country;
  FIELDS(Platform, Version, CodeVersionNumber, PushNotificationToken, DeviceName, Country, LoginWay, Account, Token,
         IOKey, DeviceId, ThirdPartyName);
};

// FIELDS lists each member; a new one that is left out of it would not travel with the record.
struct PlayerData : Framework::Common::JsonObject<PlayerData> {
  std::int64_t PlayerId = 0;
  std::string PlayerName, Account;
  int LoginServiceId = 0;
  LoginWay LastLoginWay{};
  std::string LoginPlatform, LoginVersion, LoginIp;
  std::int64_t LoginTime = 0;
  std::int64_t LogoutTime = 0;
  std::string DeviceName, PushNotificationToken, Country, LoginToken;
  std::int64_t Gold = 0;
  std::int64_t Point = 0;
  int Level = 0;
  FIELDS(PlayerId, PlayerName, Account, LoginServiceId, LastLoginWay, LoginPlatform, LoginVersion, LoginIp, LoginTime,
         LogoutTime, DeviceName, PushNotificationToken, Country, LoginToken, Gold, Point, Level);
};

namespace BindCenter {

// One for each LoginWay and ThirdPartyAccount.
struct BindInfo : Framework::Common::JsonObject<BindInfo>, IAuthInfo {
  // Unlike LoginInfo, it carries PlayerId, while IOKey, DeviceId and IsNewPlayer stay behind.
  std::string ClientAccount, ClientTransferId, ThirdPartyAccount;
  FIELDS(LoginWay, Account, Token, ThirdPartyName, PlayerId, ClientAccount, ClientTransferId, ThirdPartyAccount);
};

}  // namespace BindCenter

namespace AuthCenter {

NAMED_ENUM(TokenResponeResult, Success, Expired);

struct AuthTokenResponse {
  // Unlike every other record, it names the members of its enumerations.
  std::string ToString() const {
    // Doubled braces come out as single ones. QuoteJson supplies the quotes of the two strings, so
    // their places have none, while the enumeration names get theirs from the format. Success,
    // Google and 7 begin the text with
    // {"TokenResponeResult":"Success","LoginWay":"Google","AccountId":7.
    return fmt::format(
        R"({{"TokenResponeResult":"{}","LoginWay":"{}","AccountId":{},"ThirdPartyAccount":{},"ThirdPartyUserName":{}}})",
        TokenResponeResult, LoginWay, AccountId, QuoteJson(ThirdPartyAccount), QuoteJson(ThirdPartyUserName));
  }

  AuthCenter::TokenResponeResult TokenResponeResult{};
  HX::LoginWay LoginWay = HX::LoginWay::None;
  std::int64_t AccountId = 0;
  std::string ThirdPartyAccount, ThirdPartyUserName;
  RECORD(TokenResponeResult, LoginWay, AccountId, ThirdPartyAccount, ThirdPartyUserName);
};

}  // namespace AuthCenter

namespace LoginSystem {

// Success is 3 here, not 0 as in the other result enumerations; a response left at its default
// says NoVerificationCode and cannot pass for a success.
NAMED_ENUM(PhoneNumberStatus, NoVerificationCode, WrongSMSVerificationCode, Failure, Success, DeliverVerificationCode,
           VerificationCodeCooldown);

struct PhoneAuthWebApiRequest {
  std::string Token, Session;
  RECORD(Token, Session);
};

struct PhoneAuthWebApiResponse {
  LoginSystem::PhoneNumberStatus PhoneNumberStatus{};
  std::string Session;
  std::uint16_t CooldownSeconds = 0;
  RECORD(PhoneNumberStatus, Session, CooldownSeconds);
};

}  // namespace LoginSystem
}  // namespace HX::GameModel
