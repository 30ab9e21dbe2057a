// HttpResult: how a transfer of the publisher's code ended. An HTTP status, except that success is 0.
#pragma once

#include "engine/base/enums.h"

namespace HX::Foundation::Net {

// Numbers the outcomes of a transfer along the lines of HTTP statuses. Enumerators without a value
// count on from the one before: SwitchingProtocols is 101, NotModified 304, NotFound 404 and
// GatewayTimeout 504. Some values have two names, such as Found and Redirect for 302, so a switch
// cannot list both. NetworkError and Exception lie outside the HTTP range.
NAMED_ENUM(HttpResult, NetworkError = -1, OK = 0, Continue = 100, SwitchingProtocols, Created = 201, Accepted,
           NonAuthoritativeInformation, NoContent, ResetContent, PartialContent, MultipleChoices = 300, Ambiguous = 300,
           MovedPermanently = 301, Moved = 301, Found = 302, Redirect = 302, SeeOther = 303, RedirectMethod = 303,
           NotModified, UseProxy, Unused, TemporaryRedirect = 307, RedirectKeepVerb = 307, BadRequest = 400,
           Unauthorized, PaymentRequired, Forbidden, NotFound, MethodNotAllowed, NotAcceptable,
           ProxyAuthenticationRequired, RequestTimeout, Conflict, Gone, LengthRequired, PreconditionFailed,
           RequestEntityTooLarge, RequestUriTooLong, UnsupportedMediaType, RequestedRangeNotSatisfiable,
           ExpectationFailed, UpgradeRequired = 426, InternalServerError = 500, NotImplemented, BadGateway,
           ServiceUnavailable, GatewayTimeout, HttpVersionNotSupported, Exception = 600);

}  // namespace HX::Foundation::Net
