// SelTacticsSkillChangeWindowCtrl: the tactics change window (作戰變更), which lists up to ten tactics skills and
// lets the player choose one. The settings window opens it over itself and reads the choice when it has closed.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/view.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class SelTacticsSkillChangeWindowCtrl : public Component, public SharedWindow {
 public:
  struct SetupParam {
    Callback<> openEndCb;
    Callback<> closeEndCb;
    int pvpTacticsTypeId = 1;
  };

  struct EditResultData {
    int pvpTacticsTypeId = 1;
  };

  struct SkillButton : View<SkillButton> {
    using View::View;
    Ref<Node> baseObj = Bind("");
    Ref<CguiButtonCtrl> btnCtrl = Bind<CguiButtonCtrl>("");
    Ref<Node> icon = Bind("BaseImage/Icon_Skill");
    Ref<CguiTextCtrl> Txt_SkillName = Bind<CguiTextCtrl>("BaseImage/Txt_Skill");
    Ref<Node> CurrentObj = Bind("BaseImage/Current");
  };

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_CharaDeck_Window/Window_TacticsSkill_Change", ""}};
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    // Btn_SkillSelect01 to Btn_SkillSelect10.
    std::vector<SkillButton> skillButtonList =
        BindViews<SkillButton>("Base/Window/Contents/Contents01/Btn_SkillSelect");
    Ref<CguiTextCtrl> Txt_SkillInfo = Bind<CguiTextCtrl>("Base/Window/Contents/Contents01/Txt");
  };

  // Binds the window; once, from the canvas manager, with the party editor's window holder.
  void Initialize(Node& holder);
  // Replaces the choice and the callbacks of the last opening.
  void Open(const SetupParam& setupParam);
  EditResultData GetEditResultData() const { return {.pvpTacticsTypeId = currentPvpTacticsTypeId_}; }

  bool IsWindowOpen() const override;
  void DismissWindow() override;

 private:
  void UpdateSkillButton();
  void OnClickSkillButton(CguiButtonCtrl& button);
  bool OnClickCloseButton(int index);

  Ref<Node> baseObj_;
  std::optional<GUI> guiData_;
  int currentPvpTacticsTypeId_ = 1;
  Callback<> windowOpenEndCb_;
  Callback<> windowCloseEndCb_;
};
