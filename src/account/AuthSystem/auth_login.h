// AuthLogin: signs in with an outside account, and trades its token for the publisher's at the auth centre.
#pragma once

#include <string>
#include <vector>

#include "Modules/Framework/Utilities/state_process.h"
#include "account/AuthSystem/centre_post.h"
#include "account/AuthSystem/wire/auth_centre.h"
#include "engine/base/routine_host.h"

namespace HX::GameModel::AuthCenterSystem {

class AuthLoginProcess final : public Framework::Utilities::StateProcess<AuthLoginProcess> {
 public:
  AuthCenter::AuthInfo AuthInfo;
};

// Posts the process's record, and puts the publisher's token and key into it.
class AuthState final : public Framework::Utilities::IState<AuthLoginProcess> {
 public:
  explicit AuthState(std::string account = "") : account_(std::move(account)) {}

  void OnEnter(AuthLoginProcess& process) override { process.AuthInfo.Account = account_; }
  Routine OnUpdate(AuthLoginProcess* process) override { return PostAuthCenter(process); }
  int OnExit(AuthLoginProcess& /*process*/) override { return ToInt(errorCode_); }

 private:
  Routine PostAuthCenter(AuthLoginProcess* process);
  void OnRespone(const AuthCenter::AuthResponse& response, AuthCenter::AuthInfo& authInfo);

  std::string account_;
  AuthResult errorCode_ = AuthResult::Success;
};

class AuthLogin : public Tracked {
 public:
  // The process is null when the attempt ended before the auth centre was asked.
  using Finished = Callback<void(AuthResult result, const AuthLoginProcess* process)>;
  using States = std::vector<AuthLoginProcess::State>;

  ~AuthLogin() { Dispose(); }

  void LoginWithAccount(LoginWay loginWay, const std::string& account, Finished onFinish);
  // Instant play is no login: it never calls back.
  void ThirdPartyLogin(LoginWay loginWay, Finished onFinish);
  void ThirdPartyFullLogin(LoginWay loginWay, Finished onFinish, States states);
  void LoginWithToken(LoginWay loginWay, const std::string& tokenOrJson, Finished onFinish, States states);
  void StartLogin(AuthCenter::AuthInfo authInfo, Finished onFinish, States states);
  // Stops the exchange with the auth centre, whose callback is then never called.
  void Dispose() { running_.Stop(); }

 private:
  void OnGoogleSignIn(Finished onFinish, States states);
  void OnSignInWithApple(Finished onFinish, States states);
  void OnLineSignIn(Finished onFinish, States states);
  void OnFinish(AuthResult errorCode, AuthLoginProcess& process, const Finished& onFinish);

  RoutineHandle running_;
};

}  // namespace HX::GameModel::AuthCenterSystem
