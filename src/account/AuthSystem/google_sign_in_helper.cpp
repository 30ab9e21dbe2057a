#include "account/AuthSystem/google_sign_in_helper.h"

#include "Modules/Framework/Utilities/json_helper.h"
#include "account/AuthSystem/publisher_log.h"
#include "engine/platform/services/sign_in.h"
#include "engine/templates/asset_types.h"

namespace HX {
namespace {

REGISTER_ASSET_WITH_FIELDS(GoogleSignInConfig, "GoogleSignInConfig");

struct LoggedUser {
  std::string UserId;
  std::string IdToken;
  RECORD(UserId, IdToken);
};

void LogOutcome(const platform::SignInResult& result) {
  const std::string mask(Log::kMask);
  const std::string user =
      result.userId.empty() ? "" : Framework::Utilities::JsonHelper::ToJson(LoggedUser{mask, mask});
  Log::Warn("Finished : " + user);
  if (result.error.empty()) {
    Log::Info(fmt::format("Success : {0}", Log::TrueOrFalse(!result.idToken.empty())));
  } else {
    Log::Warn(fmt::format("task.Exception has exception : {0} Exception : {1}", user, result.error));
  }
}

}  // namespace

void GoogleSignInHelper::Login(Callback<void(const std::string&)> onFinished) {
  Log::Info("");
  platform::Service<platform::SignIn>().Start(platform::SignInProvider::Google,
                                              GoogleSignInConfig::Instance()->WebClientId,
                                              Unowned([onFinished](const platform::SignInResult& result) {
                                                LogOutcome(result);
                                                onFinished(result.error.empty() ? result.idToken : "");
                                              }));
}

void GoogleSignInHelper::Logout() {
  Log::Info("");
  platform::Service<platform::SignIn>().SignOut(platform::SignInProvider::Google);
}

}  // namespace HX
