// The two ends of the developers' local helper, which stands in for the launcher and hands its identity over UDP.
//
// Any program on the machine can ask the helper for the tokens, so neither end opens a socket unless the setting
// launcher_helper.enabled is on.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "net/launcher/login_result.h"
#include "net/launcher/loopback_socket.h"

namespace DMMHelper {

bool IsLocalHelperEnabled();

class DMMHelperClient final : public Component {
 public:
  // Asks once and waits without a time-out. Ignored while an earlier request is pending.
  void GetLoginResult(Callback<void(const LoginResult&)> userFunc);

  void OnCreate() override;
  void Update() override;
  void OnDestroy() override { sockInst_.reset(); }

 private:
  void Receive();

  std::optional<LoopbackSocket> sockInst_;
  Callback<void(const LoginResult&)> userFunc_;
  std::optional<LoginResult> loginResult_;
};

class DMMHelperServer final : public Component {
 public:
  void SetLoginResult(const LoginResult& loginResult);

  void OnStart() override;
  void Update() override;
  void OnDestroy() override { sockInst_.reset(); }

 private:
  std::optional<LoopbackSocket> sockInst_;
  std::string sendBytes_;
};

}  // namespace DMMHelper
