// GoogleSignInHelper: the platform's Google sign-in, reduced to an id token.
#pragma once

#include <string>

#include "Modules/Framework/Common/config.h"

namespace HX {

class GoogleSignInConfig final : public Framework::Common::Config<GoogleSignInConfig> {
 public:
  std::string WebClientId;
  FIELDS(WebClientId);
};

namespace GoogleSignInHelper {

// Calls back once; with an empty token when the sign-in failed or was cancelled.
void Login(Callback<void(const std::string& idToken)> onFinished);
void Logout();

}  // namespace GoogleSignInHelper
}  // namespace HX
