// The `result` codes inside the successful answers of the account commands.
#pragma once

#include "engine/base/enums.h"

namespace ORVFW::HttpRequest::Protocol {

NAMED_ENUM(TRANSFER_RESULT, SUCCESS = 1, TRANSFER_ID_NO_EXIST = 101, TRANSFER_NOT_EXIST_PASSWORD = 102,
           TRANSFER_PASSWORD_DIFFER = 103);
// UUID_FAILURE: the account has moved to another device.
NAMED_ENUM(STATIS_RESULT, SUCCESS = 1, UUID_FAILURE = 101);

}  // namespace ORVFW::HttpRequest::Protocol
