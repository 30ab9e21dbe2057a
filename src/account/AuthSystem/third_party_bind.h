// ThirdPartyBind: the game's one way to the publisher's auth centre and bind centre.
#pragma once

#include <optional>
#include <string>

#include "account/AuthSystem/wire/auth_centre.h"
#include "account/AuthSystem/wire/bind_centre.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"

class CguiOpenWindowCtrl;

// An operation that is given a window tells its failures in it, and ends when the player has closed it. None retries.
namespace ThirdPartyBind {

using HX::GameModel::AuthCenter::SMSVerifyResponse;
using HX::GameModel::BindCenter::BindOrInheritanceResponse;
using HX::GameModel::BindCenter::FetchBindingAccountInfoResponse;
using Window = Ref<CguiOpenWindowCtrl>;

// Gives the publisher's token, which is empty after a failure.
Task<std::string> ThirdPartyLogin(HX::LoginWay loginWay, Window window);
// Has a code sent to the number. Gives the session, which is empty after a failure.
Task<std::string> SendPhoneNumberRequest(std::string phoneNumber, Window window);
// Only a success has a token. A wrong code is for the caller to tell.
Task<SMSVerifyResponse> SendSMSVerifyRequest(std::string session, std::string number, std::string code, Window window);

// With an account for Success, InheritanceSuccess and ThridPartyAlreadyBind, and without one after a failure.
Task<BindOrInheritanceResponse> ThirdPartyBindRequest(std::string token, Window window);
// Nothing when the centre could not tell.
Task<std::optional<FetchBindingAccountInfoResponse>> FetchBindRequest();
// True when the binding is gone.
Task<bool> UnBind(HX::LoginWay loginWay);

}  // namespace ThirdPartyBind
