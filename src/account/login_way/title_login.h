// TitleLogin: the title's login-way window, which ties the game account to an outside identity, and the logout.
#pragma once

#include <optional>
#include <string>

#include "account/AuthSystem/wire/bind_centre.h"
#include "account/login_way/outside_sign_in.h"
#include "engine/scene/node.h"

class CguiButtonCtrl;

// The parts of the login window.
class TitleLoginInfo final : public Component {
 public:
  Ref<CguiOpenWindowCtrl> LoginWindow;
  Ref<Node> LoginBackground;
  Ref<CguiButtonCtrl> GoogleLogin, PhoneLogin, AppleLogin, LineLogin, ImmediatelyPlay;
  // Covers the title while a login is under way.
  Ref<Node> Mask;
  Ref<Node> Decorate;
  Ref<CguiButtonCtrl> GoogleUnBind, PhoneUnBind, AppleUnBind, LineUnBind, DeletePlayerPrefs;
  // The one button that the title listens to itself.
  Ref<CguiButtonCtrl> Migration;
  FIELDS(LoginWindow, LoginBackground, GoogleLogin, PhoneLogin, AppleLogin, LineLogin, ImmediatelyPlay, Mask, Decorate,
         GoogleUnBind, PhoneUnBind, AppleUnBind, LineUnBind, DeletePlayerPrefs, Migration);
};

// The title steps its routines.
class TitleLogin final : public Component {
 public:
  enum class Outcome {
    // The player closed the login window.
    kClosed,
    // The bind centre gave no answer that could be used; the player has been told.
    kFailed,
    // The way's flag is stored, and the title may enter the game.
    kBound,
    kImmediately,
  };

  // Makes its windows the last children of `parent`.
  void Init(Node& parent);

  // The login window and all that follows a choice in it. A way that is given up leads back to the window.
  Task<Outcome> Run();
  // True when the account has been forgotten, and the game must start again.
  Task<bool> Logout();
  Routine ShowDeleteAccountMessage();

  Ref<TitleLoginInfo> TitleInfo;

 private:
  void CloseAppleRow();
  Routine UnBind(HX::LoginWay loginWay);
  void ShowBindings();

  // Gives None when the window is closed.
  Task<HX::LoginWay> LoginWin();
  Routine Immediately();
  // Binds the identity behind the token, or takes over its account. Nothing: back to the login window.
  Task<std::optional<Outcome>> Login(HX::LoginWay loginWay, std::string token);
  Task<bool> TakeOver(HX::GameModel::BindCenter::BindOrInheritanceResponse owner);
  Task<bool> RefreshOwnAccount();
  Routine Confirm(std::string message);

  OutsideSignIn signIn_;
  HX::LoginWay chosen_ = HX::LoginWay::None;
};
