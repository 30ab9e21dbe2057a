// The ways to sign in at the publisher's auth centre, and its verdicts.
#pragma once

#include "engine/base/enums.h"

namespace HX {

// The names are part of stored keys and values.
NAMED_ENUM(LoginWay, Facebook = 2, InstantPlay = 3, Google = 6, Apple = 10, Dux = 11, AuthCenter = 12, Line = 31,
           PhoneNumber = 103, PhoneWebApiNumber = 104, TestAccount = 254, None = 255);

NAMED_ENUM(AuthResult, Success, CodeVersionError, ServiceDisabled, IsBlocked, IOKeyError, UserCancel, ClientTimeout,
           Duplicate, ServiceException, DBError, IllegalConnection, WaitLogoutTimeout, ConnectError, AuthFailure,
           ThirdPartyFailure, InvalidIPAddress = 100, InvalidLoginWay, ThirdPartyTimeout, ThirdPartyOffine,
           BindConflict, InvalidBindWay, IsBinding, UnbindFailure, SMSVerificationFailure, SMSVerificationCodeCooldown,
           WebConfigErrorCode = 10000000, WebConfigError, WebConfigException, Continue, Unknown = 2147483647);

}  // namespace HX
