// The bases of every request and answer, and the server's error record.
//
// A field's name is its JSON key, odd spellings included. Times are milliseconds since 1970-01-01 00:00:00 UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/enums.h"
#include "engine/base/record.h"
#include "engine/base/shared.h"

namespace ORVFW::Http {

// The bits of ErrorCode::typ, which tell the client what to do about an error.
NAMED_ENUM(ActionTypeMask, INVALID = 0, THROUGH = 1, MAINTE_WEB = 2, REFRESH = 4, RETRY = 8, STORE = 16, TITLE = 32,
           HOME = 64, SHUTDOWN = 128);

struct ErrorCode {
  bool checkType(ActionTypeMask mask) const { return (typ & ToInt(mask)) != 0; }

  std::string msg;
  std::string tit;
  int typ = 0;
  int id = 0;
  RECORD(msg, tit, typ, id);
};

template <class... Types>
struct FieldTypes {};

template <class... Types>
FieldTypes<Types...> TypesOf(const Types&...);

// The command fills these three fields at every send.
struct Request {
  using OwnFields = FieldTypes<>;

  std::int64_t _tm_ = 0;
  std::string account;
  int platform = 0;
  RECORD(_tm_, account, platform);
};

struct Response {
  static constexpr int RES_CODE_SUCCESS = 0;

  bool IsError() const { return error_code && error_code->id != RES_CODE_SUCCESS; }

  Shared<ErrorCode> error_code;
  double client_wait = 0;  // Seconds that the client pauses before its next send.
  std::int64_t server_time = 0;
  RECORD(error_code, client_wait, server_time);
};

}  // namespace ORVFW::Http

// The field list of a request, which is also the parameter list of its command's Create.
#define REQUEST_RECORD(...)                                      \
  using OwnFields = decltype(ORVFW::Http::TypesOf(__VA_ARGS__)); \
  DERIVED_RECORD(ORVFW::Http::Request, __VA_ARGS__)
