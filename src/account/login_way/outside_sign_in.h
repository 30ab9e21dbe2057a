// How a player proves who they are, for the login window and the binding screen alike.
#pragma once

#include <string>

#include "account/AuthSystem/wire/login_way.h"
#include "engine/scene/component.h"

class CguiOpenWindowCtrl;
namespace ui {
class Dropdown;
class InputField;
}  // namespace ui

// The parts of the windows for the phone number and its code.
class PhoneLoginInfo final : public Component {
 public:
  // The chosen country's code, from its "+" on, and then the number as typed.
  std::string GetPhoneNumber() const;

  void OnCreate() override;

  Ref<CguiOpenWindowCtrl> PhoneNumberWindow, PhoneTextWindow;
  Ref<ui::InputField> PhoneNumberInputFieldPass, PhoneTextInputFieldPass;
  Ref<ui::Dropdown> PhoneStateCode;
  Ref<Node> MaskBg;
  Ref<Node> VerificationCodeErrorMessage;
  FIELDS(PhoneNumberWindow, PhoneTextWindow, PhoneNumberInputFieldPass, PhoneTextInputFieldPass, PhoneStateCode, MaskBg,
         VerificationCodeErrorMessage);
};

// The phone windows and the message window of one screen.
struct OutsideSignIn {
  // Makes them the last children of `parent`.
  static OutsideSignIn Create(Node& parent);
  // A 32-bit number of at least eight characters.
  static bool IsPhoneNumber(const std::string& typed);

  // The publisher's token; empty when the player gave up, or after a failure that they have been told of.
  Task<std::string> ObtainToken(HX::LoginWay loginWay) const;

  Ref<PhoneLoginInfo> PhoneInfo;
  Ref<CguiOpenWindowCtrl> MessageWindow;

 private:
  Task<std::string> PhoneSignIn() const;
  // False when the player gave up.
  Task<bool> PhoneNumber() const;
  Task<std::string> PhoneText(std::string session) const;
};
