// SelTransferCtrl: shows the transfer id, and lets the player copy it and choose its password.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/animation/ex_animator.h"
#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// Init() is called once and first: it fills both views, which Setup() and the click handlers read
// without a test, and a second call would create the nodes again. Setup() may follow each time the
// screen is shown.
class SelTransferCtrl final : public Component {
 public:
  // How its letters are read; digits and signs add nothing.
  static std::string MakeTransferIdRuby(std::string_view transferId);
  // What is wrong with a password and its confirmation; empty when they will do.
  static std::string CheckPassword(const std::string& password, const std::string& confirmation);

  void Init();
  // isAnime decides only whether the opening animation plays; the labels are refreshed and a
  // waiting sequence is stopped either way.
  void Setup(bool isAnime);
  void OnClickReturnButton();
  // Needs Init() to have run, as it reads through the view without a test.
  CguiTextCtrl& InfoMassageTextCtrl() const { return *guiData_->Massage01; }

  void OnDestroy() override;

 private:
  struct GUI : View<GUI> {
    // Init() creates the screen from this same path, so the two have to be changed together.
    static constexpr ViewPlace kPlaces[] = {{"SceneMenu/GUI/Prefab/GUI_DataMigration", ""}};
    using View::View;

    Ref<CguiButtonCtrl> Btn_Copy = Bind<CguiButtonCtrl>("All/All/WindowAll/base/Btn_Copy");
    Ref<CguiButtonCtrl> Btn_Pass = Bind<CguiButtonCtrl>("All/All/WindowAll/base/Btn_Pass");
    Ref<CguiTextCtrl> Txt_UserName = Bind<CguiTextCtrl>("All/All/WindowAll/base/Img_line_1/Txt_UserName");
    Ref<CguiTextCtrl> Txt_UserNameRuby = Bind<CguiTextCtrl>("All/All/WindowAll/base/Img_line_1/Txt_Ruby");
    // Shares its name with the label of the id; the parent tells them apart, Img_line_1 for the id
    // and Img_line_2 for the password's state.
    Ref<CguiTextCtrl> Txt_UserPass = Bind<CguiTextCtrl>("All/All/WindowAll/base/Img_line_2/Txt_UserName");
    Ref<CguiTextCtrl> Massage01 = Bind<CguiTextCtrl>("All/All/WindowAll/Txt1");
    Ref<ExAnimator> BaseAnime = Bind<ExAnimator>("");
  };
  struct GuiPassWindow : View<GuiPassWindow> {
    static constexpr ViewPlace kPlaces[] = {{"SceneMenu/GUI/Prefab/GUI_DataMigration_Pass_Window", ""}};
    using View::View;

    // The whole window, kept so that OnDestroy() can remove it.
    Ref<Node> baseObj = root;
    Ref<ui::InputField> InputFieldPass = Bind<ui::InputField>("NameWindow/Base/Window/Input_01/InputField");
    Ref<ui::InputField> InputFieldPass2 = Bind<ui::InputField>("NameWindow/Base/Window/Input_02/InputField");
    Ref<CguiOpenWindowCtrl> NameWindow = Bind<CguiOpenWindowCtrl>("NameWindow");
    // May be absent.
    Ref<CguiTextCtrl> errorText = BindOptional<CguiTextCtrl>("NameWindow/Base/Window/Caution_02");
  };

  void OnClickButton(CguiButtonCtrl& button);
  void ShowPasswordState() const;
  void ShowError(const std::string& message) const;
  Routine RegisterPassword();
  Routine Leave();

  // Empty until Init(), because a view is built from nodes that must already exist.
  std::optional<GUI> guiData_;
  std::optional<GuiPassWindow> guiPassWindow_;
  // Set when leaving begins and cleared by Setup().
  bool isDisableAction_ = false;
  // The registration or the departure; as both go through this one handle, they do not run side by
  // side.
  RoutineHandle sequence_;
};
