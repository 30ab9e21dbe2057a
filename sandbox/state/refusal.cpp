/*
 * Turns a refusal into response JSON, stamped with the caller's time.
 */
#include "sandbox/state/refusal.h"

#include "engine/base/json.h"

namespace sandbox {

std::string Refusal::Answer(std::int64_t now) const {
  // The enums go out as their numbers: kBrokenRule as 1000.
  const ORVFW::Http::ErrorCode error{.msg = message, .tit = title, .typ = ToInt(action), .id = ToInt(id)};
  return ToJson(ORVFW::Http::Response{.error_code = Share(error), .server_time = now});
}

}  // namespace sandbox
