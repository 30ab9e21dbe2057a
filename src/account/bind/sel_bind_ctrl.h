// SelBindCtrl: offers the ways that the account is not bound to yet, and leads through a binding.
#pragma once

#include <vector>

#include "account/login_way/outside_sign_in.h"
#include "engine/scene/node.h"

class CguiButtonCtrl;

class SelBindCtrl final : public Component {
 public:
  void Init();
  // One that the last visit left under way; after a refused request it would wait for ever.
  void AbandonBinding();
  void UpdateBindButtonState();
  void OnClickReturnButton() { StartRoutine(Leave()); }

 private:
  struct Row {
    HX::LoginWay way;
    Ref<CguiButtonCtrl> button;
  };

  void OnClickButton(HX::LoginWay loginWay);
  Routine Bind(HX::LoginWay loginWay);
  Task<bool> Agrees(std::string message);
  Routine Confirm(std::string message);
  static Routine Leave();

  std::vector<Row> rows_;
  // Covers the buttons while a binding is under way.
  Ref<Node> mask_;
  OutsideSignIn signIn_;
  RoutineHandle flow_;
};
