#include "account/AuthSystem/auth_ui_login.h"

#include "account/AuthSystem/hx_config.h"
#include "account/AuthSystem/publisher_log.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

REGISTER_COMPONENT(AuthUILogin);
REGISTER_COMPONENT(HXLoginDebug);

namespace {

using HX::LoginWay;

void WarnOfFailure(HX::AuthResult result, const HX::GameModel::AuthCenterSystem::AuthLoginProcess* /*process*/) {
  if (result != HX::AuthResult::Success) HX::Log::Warn(fmt::format("Auth失敗  ErrorCode : {0}", result));
}

}  // namespace

void AuthUILogin::OnStart() {
  const std::pair<Ref<ui::Button>, LoginWay> ways[] = {{google, LoginWay::Google},
                                                       {apple, LoginWay::Apple},
                                                       {facebook, LoginWay::Facebook},
                                                       {instantPlay, LoginWay::InstantPlay}};
  for (const auto& [button, way] : ways) {
    if (button) button->onClick.Add(this, [this, way] { authLogin_.ThirdPartyLogin(way, &WarnOfFailure); });
  }
  if (testAccount) testAccount->onClick.Add(this, &AuthUILogin::LoginWithTestAccount);
}

void AuthUILogin::LoginWithTestAccount() {
  if (testAccountInput->Text().empty()) return HX::Log::Warn("測試帳號不可為空");
  authLogin_.LoginWithAccount(LoginWay::TestAccount, testAccountInput->Text(), &WarnOfFailure);
}

void HXLoginDebug::OnCreate() { debug->SetActive(HX::GameModel::HXConfig::UseReporter); }
