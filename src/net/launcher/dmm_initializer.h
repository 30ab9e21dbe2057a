// DMMInitializer: finds the player's launcher identity, in the launch arguments or at the local helper.
#pragma once

#include "engine/scene/component.h"
#include "net/launcher/login_result.h"

namespace DMMHelper {

class DMMInitializer final : public Component {
 public:
  // Call it right after adding the component. At most one of the two is called, once.
  void GetLoginResult(Callback<void(LoginResult)> userFunc, Callback<> failedFunc);

  void OnStart() override;
  void Update() override;

 private:
  LoginResult loginResult_;
  Callback<void(LoginResult)> userFunc_;
  Callback<> failedFunc_;
};

}  // namespace DMMHelper
