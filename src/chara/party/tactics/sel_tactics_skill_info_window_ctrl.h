// SelTacticsSkillInfoWindowCtrl: the tactics settings window (作戰設定) of a special PvP party: its tactics skill, the
// condition that fires it and the condition's threshold. The party editor opens it with the party's values and reads
// the edited ones back when it has closed; the window stores nothing.
#pragma once

#include <optional>
#include <vector>

#include "data/quest/tactics.h"
#include "engine/base/callback.h"
#include "engine/base/shared.h"
#include "engine/scene/component.h"
#include "engine/ui/view.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class SelTacticsSkillInfoWindowCtrl : public Component, public SharedWindow {
 public:
  struct SetupParam {
    Callback<> openEndCb;
    Callback<> closeEndCb;
    int pvpTacticsTypeId = 1;
    int pvpTacticsTermsTypeId = 1;
    int pvpTacticsTermsValueId = 1;
  };

  struct EditResultData {
    int pvpTacticsTypeId = 1;
    int pvpTacticsTermsTypeId = 1;
    int pvpTacticsTermsValueId = 1;
  };

  // A condition's or a threshold's toggle and its label.
  struct TermsToggle : View<TermsToggle> {
    using View::View;
    Ref<CguiToggleButtonCtrl> toggle = Bind<CguiToggleButtonCtrl>("");
    Ref<CguiTextCtrl> Num_Txt = Bind<CguiTextCtrl>("Num_Txt");
  };

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_CharaDeck_Window/Window_TacticsSkill_Info", ""}};
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> Icon_TacticsSkill = Bind("Base/Window/Contents/Contents01/Icon");
    Ref<CguiReplaceSpriteCtrl> Icon_TacticsSkillSprite =
        Bind<CguiReplaceSpriteCtrl>("Base/Window/Contents/Contents01/Icon");
    Ref<CguiTextCtrl> Txt_SkillName = Bind<CguiTextCtrl>("Base/Window/Contents/Contents01/TacticsName");
    Ref<CguiButtonCtrl> Btn_SkillChange = Bind<CguiButtonCtrl>("Base/Window/Contents/Contents01/Btn_change");
    Ref<CguiTextCtrl> Txt_SkillInfo = Bind<CguiTextCtrl>("Base/Window/Contents/Contents01/Txt");
    // Btn01 to Btn03.
    std::vector<TermsToggle> tacticsTermsTypeButtonList = BindViews<TermsToggle>("Base/Window/Contents/Contents02/Btn");
    // Btn01 to Btn05.
    std::vector<TermsToggle> tacticsTermsValueIdButtonList =
        BindViews<TermsToggle>("Base/Window/Contents/Contents03/Btn");
  };

  // Binds the window; once, from the canvas manager, with the party editor's window holder.
  void Initialize(Node& holder);
  // Replaces the values and the callbacks of the last opening.
  void Open(const SetupParam& setupParam);
  EditResultData GetEditResultData() const;

  bool IsWindowOpen() const override;
  void DismissWindow() override;

 private:
  // Shows the skill of the type id and gives it: the character manager answers an unknown id with a skill drawn at
  // random, so the rest of the set-up asks no second time.
  Shared<TacticsStaticSkill> ShowSkill() const;
  void UpdateTacticsTermsTypeButton(const std::vector<TacticsParam::Tactics>& rows) const;
  void UpdateTacticsTermsValueButton(const TacticsParam::Tactics& row) const;
  bool OnClickTacticsTermsTypeButton(CguiToggleButtonCtrl& button, int toggleIndex);
  bool OnClickTacticsTermsValueButton(CguiToggleButtonCtrl& button, int toggleIndex);
  void OnclickSkillChangeButton();
  void OnCloseSkillChangeWindow();
  bool OnClickOwButton(int index);

  std::optional<GUI> guiData_;
  int currentPvpTacticsTypeId_ = 1;
  int currentPvpTacticsTermsTypeId_ = 1;
  int currentPvpTacticsTermsValueId_ = 1;
  Callback<> windowOpenEndCb_;
  Callback<> windowCloseEndCb_;
};
