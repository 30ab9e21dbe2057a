// The developers' parts of a login layout: a panel that tries the auth centre directly, and the switch that shows it.
#pragma once

#include "account/AuthSystem/auth_login.h"
#include "engine/scene/node.h"

namespace ui {
class Button;
class InputField;
}  // namespace ui

// Any of its buttons may be absent.
class AuthUILogin final : public Component {
 public:
  void OnStart() override;
  void OnDestroy() override { authLogin_.Dispose(); }

  Ref<ui::Button> google, apple, facebook, instantPlay, testAccount;
  Ref<ui::InputField> testAccountInput;
  FIELDS(google, apple, facebook, instantPlay, testAccount, testAccountInput);

 private:
  void LoginWithTestAccount();

  HX::GameModel::AuthCenterSystem::AuthLogin authLogin_;
};

// Shows the layout's debug node only in a build with the reporter.
class HXLoginDebug final : public Component {
 public:
  void OnCreate() override;

  Ref<Node> debug;
  FIELDS(debug);
};
