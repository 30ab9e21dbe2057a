// LoginResult: the player's identity on the PC launcher's platform, which is also the local helper's message.
#pragma once

#include <string>

#include "engine/base/record.h"

namespace DMMHelper {

struct LoginResult {
  bool IsValid() const { return !viewer_id.empty() && !onetime_token.empty() && !access_token.empty(); }

  std::string viewer_id;
  std::string onetime_token;
  std::string access_token;
  RECORD(viewer_id, onetime_token, access_token);
};

}  // namespace DMMHelper
