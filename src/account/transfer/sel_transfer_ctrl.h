// SelTransferCtrl: shows the transfer id, and lets the player copy it and choose its password.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

class CguiButtonCtrl;
class CguiOpenWindowCtrl;
class CguiTextCtrl;
class ExAnimator;
namespace ui {
class InputField;
}

class SelTransferCtrl final : public Component {
 public:
  // How its letters are read; digits and signs add nothing.
  static std::string MakeTransferIdRuby(std::string_view transferId);
  // What is wrong with a password and its confirmation; empty when they will do.
  static std::string CheckPassword(const std::string& password, const std::string& confirmation);

  void Init();
  void Setup(bool isAnime);
  void OnClickReturnButton();
  CguiTextCtrl& InfoMassageTextCtrl() const { return *guiData_.Massage01; }

  void OnDestroy() override;

 private:
  struct GUI {
    Ref<CguiButtonCtrl> Btn_Copy, Btn_Pass;
    Ref<CguiTextCtrl> Txt_UserName, Txt_UserNameRuby, Txt_UserPass, Massage01;
    Ref<ExAnimator> BaseAnime;
  };
  struct GuiPassWindow {
    Ref<Node> baseObj;
    Ref<ui::InputField> InputFieldPass, InputFieldPass2;
    Ref<CguiOpenWindowCtrl> NameWindow;
    // May be absent.
    Ref<CguiTextCtrl> errorText;
  };

  void OnClickButton(CguiButtonCtrl& button);
  void ShowPasswordState() const;
  void ShowError(const std::string& message) const;
  Routine RegisterPassword();
  Routine Leave();

  GUI guiData_;
  GuiPassWindow guiPassWindow_;
  bool isDisableAction_ = false;
  RoutineHandle sequence_;
};
