#include "net/launcher/dmm_initializer.h"

#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/scene/node.h"
#include "net/launcher/dmm_helper.h"

namespace DMMHelper {
namespace {

LoginResult ReadLaunchArguments(const std::vector<std::string>& arguments) {
  LoginResult result;
  for (const std::string& argument : arguments) {
    const std::vector<std::string> pieces = Split(argument, "=");
    if (pieces.size() < 2) continue;
    if (HasText(argument, "viewer_id")) {
      result.viewer_id = pieces[1];
    } else if (HasText(argument, "onetime_token")) {
      result.onetime_token = pieces[1];
    } else if (HasText(argument, "access_token")) {
      result.access_token = pieces[1];
    }
  }
  return result;
}

}  // namespace

void DMMInitializer::GetLoginResult(Callback<void(LoginResult)> userFunc, Callback<> failedFunc) {
  userFunc_ = std::move(userFunc);
  failedFunc_ = std::move(failedFunc);
}

void DMMInitializer::OnStart() {
  if (IsLocalHelperEnabled()) {
    GetNode().GetOrAdd<DMMHelperClient>().GetLoginResult(
        {this, [this](const LoginResult& result) { loginResult_ = result; }});
    return;
  }
  loginResult_ = ReadLaunchArguments(platform::Device::Current().launchArguments);
  if (!loginResult_.IsValid()) std::exchange(failedFunc_, nullptr)();
}

void DMMInitializer::Update() {
  if (loginResult_.IsValid()) std::exchange(userFunc_, nullptr)(loginResult_);
}

}  // namespace DMMHelper
