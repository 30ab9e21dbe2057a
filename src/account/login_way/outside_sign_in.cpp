/*
 * Turns a chosen way of signing in into the publisher's token. ObtainToken leads the phone number
 * through its own windows, first the number and then the code from the text message, and hands
 * other ways to ThirdPartyBind. The session returned for the number goes back with the code, and
 * an empty string at either step ends the sign-in without a token.
 */
#include "account/login_way/outside_sign_in.h"

#include "account/AuthSystem/third_party_bind.h"
#include "engine/base/numbers.h"
#include "engine/base/scope_guard.h"
#include "engine/base/utf16.h"
#include "engine/templates/resources.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "ui/flow/ask.h"

REGISTER_COMPONENT(PhoneLoginInfo);

namespace {

constexpr int kShortestNumber = 8;

// True when the player confirms.
Task<bool> AskToType(Ref<CguiOpenWindowCtrl> window, Ref<ui::InputField> field) {
  field->SetText("");
  co_return co_await AskIn(window, std::nullopt, std::nullopt, PresetType::CANCEL_OK, true) == kYes;
}

}  // namespace

std::string PhoneLoginInfo::GetPhoneNumber() const {
  const std::string country = PhoneStateCode->Text();
  // "Taiwan +886" and a typed 0912345678 give +8860912345678. Each entry of the dropdown must
  // contain a "+": without one, find returns npos and substr throws std::out_of_range.
  return country.substr(country.find('+')) + PhoneNumberInputFieldPass->Text();
}

void PhoneLoginInfo::OnCreate() { MaskBg->SetActive(false); }

OutsideSignIn OutsideSignIn::Create(Node& parent) {
  return {Resources::Instantiate("Prefabs/Phone_Login", parent).Require<PhoneLoginInfo>(),
          Resources::Instantiate("Prefabs/Message_Window", parent).Require<CguiOpenWindowCtrl>()};
}

bool OutsideSignIn::IsPhoneNumber(const std::string& typed) {
  // 0912345678 passes, 1234567 is too short, and 3000000000 fails because it exceeds 2147483647.
  return ParseInt(typed) && Utf16Length(typed) >= kShortestNumber;
}

Task<std::string> OutsideSignIn::ObtainToken(HX::LoginWay loginWay) const {
  if (loginWay == HX::LoginWay::PhoneNumber) return PhoneSignIn();
  return ThirdPartyBind::ThirdPartyLogin(loginWay, MessageWindow);
}

Task<std::string> OutsideSignIn::PhoneSignIn() const {
  const ScopeGuard hideMask([mask = PhoneInfo->MaskBg] {
    if (mask) mask->SetActive(false);
  });
  PhoneInfo->MaskBg->SetActive(true);
  if (!co_await PhoneNumber()) co_return "";
  const std::string session =
      co_await ThirdPartyBind::SendPhoneNumberRequest(PhoneInfo->GetPhoneNumber(), MessageWindow);
  if (session.empty()) co_return "";
  co_return co_await PhoneText(session);
}

Task<bool> OutsideSignIn::PhoneNumber() const {
  while (co_await AskToType(PhoneInfo->PhoneNumberWindow, PhoneInfo->PhoneNumberInputFieldPass)) {
    if (IsPhoneNumber(PhoneInfo->PhoneNumberInputFieldPass->Text())) co_return true;
    co_await TellIn(MessageWindow, std::nullopt, "電話號碼輸入錯誤");
  }
  co_return false;
}

Task<std::string> OutsideSignIn::PhoneText(std::string session) const {
  using HX::GameModel::AuthCenter::PhoneNumberSignInResult;
  // Hidden once, before the loop, so that after a wrong code it stays in view while the player
  // types the next.
  PhoneInfo->VerificationCodeErrorMessage->SetActive(false);
  while (co_await AskToType(PhoneInfo->PhoneTextWindow, PhoneInfo->PhoneTextInputFieldPass)) {
    const auto answer = co_await ThirdPartyBind::SendSMSVerifyRequest(
        session, PhoneInfo->GetPhoneNumber(), PhoneInfo->PhoneTextInputFieldPass->Text(), MessageWindow);
    if (answer.PhoneNumberSignInResult == PhoneNumberSignInResult::Success) co_return answer.Token;
    // Only a wrong code earns another try, with the same session; other failures, such as an
    // expired time limit, end the sign-in.
    if (answer.PhoneNumberSignInResult != PhoneNumberSignInResult::SMSCodeError) break;
    PhoneInfo->VerificationCodeErrorMessage->SetActive(true);
  }
  co_return "";
}
