// The result codes of the server, and the numbers by which it names languages, platforms, stores and purchases.
#pragma once

namespace ORVFW::Common::Server::ResCode {

// Zero is success, negative codes are general conditions and positive ones belong to single
// features. A test for failure must therefore be "!= SUCCESS"; "< 0" would miss BAN_USER at 103.
inline constexpr int SUCCESS = 0;
// The Windows headers define a macro of this name, which breaks this declaration if they come
// first without NOGDI.
inline constexpr int ERROR = -1;
inline constexpr int FATAL_ERROR = -2;
inline constexpr int SESSION_TIMEOUT = -3;
inline constexpr int MAINTENANCE_NOW = -4;
inline constexpr int CONNECTION_ERROR = -5;
inline constexpr int DOUBLE_LOGIN = -6;
inline constexpr int DATA_VERSION_UPDATE = -7;
inline constexpr int CLIENT_VERSION_UPDATE = -8;
// The row skips -9, so the codes cannot index a table by position.
inline constexpr int ACCESS_RESTRICTION = -10;
inline constexpr int FATAL_ERROR_EMPTY_QUERY_PARAMETER = -100;
inline constexpr int UUID_EMPTY = 100;
inline constexpr int SECURE_ID_CHECK_FAILURE = 101;
inline constexpr int UUID_CHECK_FAILURE = 102;
inline constexpr int BAN_USER = 103;
inline constexpr int TRANSFER_PASSWORD_LENGTH_SHORT = 104;
inline constexpr int TRANSFER_PASSWORD_LENGTH_LONG = 105;
inline constexpr int TRANSFER_PASSWORD_COOLTIME = 106;
inline constexpr int TRANSFER_PASSWORD_NOT_EXIST = 107;
inline constexpr int TRANSFER_PASSWORD_DIFFER = 108;
inline constexpr int TRANSFER_PASSWORD_OTHER_PLATFORM = 109;
inline constexpr int TRANSFER_PASSWORD_TERM_AFTER = 110;
inline constexpr int CP_ERROR = 200;
inline constexpr int CP_LESS = 201;
inline constexpr int CP_ADD_NEED_AGE = 202;
inline constexpr int CP_ADD_OVER_LIMIT = 203;
// Purchase codes lie in two places, here and from 1100 on; a range check on the 1100s misses this
// one.
inline constexpr int IAP_RECEIPT_FOR_OTHER_ACCOUNT = 302;
// 400, 401 and, further down, 500 are also HTTP status numbers, but here they have their own
// meaning. Keep them apart from the status of the transport.
inline constexpr int ATOM_SERVER_CONNECTION_ERROR = 400;
inline constexpr int ATOM_SERVER_PARAMETER_NG = 401;
inline constexpr int ATOM_REWARD_INTERNAL_ERROR = 402;
inline constexpr int ATOM_REWARD_GIFTBOX_FULL = 403;
inline constexpr int ATOM_REWARD_PREINST_DOUBLE = 404;
inline constexpr int ATOM_REWARD_PREINST_NO_REWARD = 405;
inline constexpr int ATOM_REWARD_CAMP_DOUBLE = 406;
inline constexpr int ATOM_REWARD_CAMP_NO_REWARD = 407;
inline constexpr int ATOM_REWARD_CAMP_MAX_REACHED = 408;
inline constexpr int ATOM_REWARD_INVITE_MYSELF = 409;
inline constexpr int ATOM_REWARD_INVITE_ALREADY_INVITED = 410;
inline constexpr int ATOM_REWARD_INVITE_EACH_OTHER = 411;
inline constexpr int ATOM_REWARD_INVITE_INVITER_NOT_EXIST = 412;
inline constexpr int ATOM_REWARD_INVITE_MAX = 413;
inline constexpr int PLAYDROP_REWARD_INTERNAL_ERROR = 500;
inline constexpr int IAP_VERIFY_FAILURE = 1100;
inline constexpr int IAP_PLATFORM_MISMATCH = 1101;
inline constexpr int IAP_RECEIPT_DUPLICATE = 1102;
inline constexpr int IAP_VERIFY_GOOGLE_API_FAILURE = 1110;
inline constexpr int IAP_REFUNDED = 1111;
inline constexpr int IAP_ANDROID_PENDING_ERROR = 1112;

}  // namespace ORVFW::Common::Server::ResCode

namespace ORVFW::Common::Server::Define {

inline constexpr int LANGUAGE_JA = 0;
inline constexpr int LANGUAGE_EN = 1;
inline constexpr int LANGUAGE_ZH_TW = 2;
// One past the last language, so valid values run from 0 to 2; a new language has to raise it.
inline constexpr int LANGUAGE_MAX = 3;

inline constexpr int PLATFORM_NONE = 0;
inline constexpr int PLATFORM_IOS = 1;
inline constexpr int PLATFORM_ANDROID = 2;
inline constexpr int PLATFORM_AMAZON = 3;
inline constexpr int PLATFORM_DMM = 4;

// The stores run parallel to the platforms above: 1 is iOS and App Store, 2 Android and Google
// Play, 3 Amazon, 4 DMM. Inserting into one row alone would break that match.
inline constexpr int STORE_NONE = 0;
inline constexpr int STORE_APP_STORE = 1;
inline constexpr int STORE_GOOGLE_PLAY = 2;
inline constexpr int STORE_AMAZON = 3;
inline constexpr int STORE_DMM = 4;

inline constexpr int CPBUY_QUALIFY_STATE_NONE = 0;
inline constexpr int CPBUY_QUALIFY_STATE_CONFIRMED = 1;
inline constexpr int CPBUY_QUALIFY_STATE_AGE_QUALIFIED = 2;
// By their names, the ages and points pair up: 15 with 5000 and 19 with 20000.
inline constexpr int CPBUY_AGE_CHECK_LIMIT_AGE_LOW = 15;
inline constexpr int CPBUY_AGE_CHECK_LIMIT_AGE_HIGH = 19;
inline constexpr int CPBUY_AGE_CHECK_LIMIT_POINT_LOW = 5000;
inline constexpr int CPBUY_AGE_CHECK_LIMIT_POINT_HIGH = 20000;
// A marker, not an amount. Test for it before comparing, since even a total of 0 is greater than
// -1.
inline constexpr int CPBUY_AGE_CHECK_LIMIT_POINT_NOLIMIT = -1;

inline constexpr int CP_DESTINATION_NONE = 0;
inline constexpr int CP_DESTINATION_USER_RESOURCE = 1;
inline constexpr int CP_DESTINATION_PRESENTBOX = 2;

// In this group 0 is a failure, unlike SUCCESS and CPBUY_CHECK_RESULT_OK.
inline constexpr int CPBUY_FAILURE_NO_PRODUCT_ID = 0;
inline constexpr int CPBUY_FAILURE_TRANSACTIONID_MISMATCH = 12;
inline constexpr int CPBUY_FAILURE_REQUEST_NOT_REGISTERED = 13;
inline constexpr int CPBUY_FAILURE_STATUS_CODE = 14;
// 102, 202 and 203 also occur in ResCode with other meanings: 102 is UUID_CHECK_FAILURE there. As
// both are plain ints, the compiler does not notice a mix-up.
inline constexpr int CPBUY_FAILURE_VERIFICATION = 102;
inline constexpr int CPBUY_FAILURE_NOT_PURCHASE = 202;
inline constexpr int CPBUY_FAILURE_ORDER_ALREADY_PROCESSED = 203;

// The order differs from ResCode, where needing the age (202) comes before the exceeded limit
// (203). Here the limit is 1 and the age 2, so convert by name and not by an offset.
inline constexpr int CPBUY_CHECK_RESULT_OK = 0;
inline constexpr int CPBUY_CHECK_RESULT_LIMIT_OVER = 1;
inline constexpr int CPBUY_CHECK_RESULT_NEED_AGE = 2;

inline constexpr int ATOM_CAMPAIGN_NORMAL_SERIAL = 0;
inline constexpr int ATOM_CAMPAIGN_NORMAL_SINGLE = 1;
inline constexpr int ATOM_CAMPAIGN_PRE_REGISTRATION = 2;
inline constexpr int ATOM_CAMPAIGN_PRE_REGISTRATION_EXT = 3;
inline constexpr int ATOM_CAMPAIGN_INVITE = 4;
inline constexpr int ATOM_CAMPAIGN_INVITED = 5;
inline constexpr int ATOM_CAMPAIGN_PRE_REGISTRATION_GACHA = 6;
// Not bit flags: BOTH is 0, and SANDBOX | SERVICE would give 3, which is no type. A filter has to
// test for BOTH separately.
inline constexpr int ATOM_SERVER_ENV_TYPE_BOTH = 0;
inline constexpr int ATOM_SERVER_ENV_TYPE_SANDBOX = 1;
inline constexpr int ATOM_SERVER_ENV_TYPE_SERVICE = 2;

}  // namespace ORVFW::Common::Server::Define
