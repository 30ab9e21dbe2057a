// SignIn: the outside accounts with which a player can prove who they are.
#pragma once

#include <string>

#include "engine/base/enums.h"
#include "engine/base/text.h"
#include "engine/platform/service.h"

namespace platform {

NAMED_ENUM(SignInProvider, Google, Apple, Line);

// Without a token the sign-in failed or was cancelled, and `error` says which.
struct SignInResult {
  static constexpr const char* kCancelled = "cancelled";

  std::string idToken;
  std::string userId;
  std::string error;
};

class SignIn {
 public:
  using Local = class LocalSignIn;
  using Finished = Callback<void(const SignInResult&)>;
  virtual ~SignIn() = default;

  // Answers exactly once, in a later frame. `clientId` is the game's id at the provider.
  virtual void Start(SignInProvider provider, const std::string& clientId, Finished finished) = 0;
  virtual void SignOut(SignInProvider provider) = 0;
};

// Signs in without a dialog, with a token such as "local-google-player" that only the sandbox honours.
class LocalSignIn final : public SignIn {
 public:
  void Start(SignInProvider provider, const std::string& /*clientId*/, Finished finished) override {
    SignInResult result{.error = SignInResult::kCancelled};
    if (!user.empty()) result = {fmt::format("local-{}-{}", ToLower(EnumName(provider)), user), user};
    CallNextFrame(Unowned([finished, result] { finished(result); }));
  }
  void SignOut(SignInProvider /*provider*/) override {}

  // Empty stands for a player who closes the dialog.
  std::string user = "player";
};

}  // namespace platform
