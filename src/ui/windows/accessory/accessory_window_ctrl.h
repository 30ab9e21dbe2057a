// AccessoryWindowCtrl: the one accessory detail window: the accessory's icon with its owner, when it shows, its level,
// up to three parameters and its flavour text; for an owned one also the lock, arrows through the opener's list and
// a way to the accessory growth screen, after which the window opens again. Given only a kind, it shows that kind at
// its highest level.
#pragma once

#include <optional>
#include <vector>

#include "core/scene/scene_name.h"
#include "engine/ui/view.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/accessory/accessory_param_row.h"

class CguiOpenWindowCtrl;
class CguiToggleButtonCtrl;
class IconAccessoryCtrl;

class AccessoryWindowCtrl : public Component, public SharedWindow {
 public:
  using SetupParam = AccessoryDetailWindow::SetupParam;
  using AccessoryList = std::vector<Shared<OwnedAccessory>>;

  static constexpr int kParamRows = 3;

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneAccessory/GUI/Prefab/GUI_AccessoryWindow", ""}};
    using View::View;

    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> Txt_GachaInfo = Bind("Base/Window/Txt_GachaInfo");
    Ref<CguiToggleButtonCtrl> Btn_Key = Bind<CguiToggleButtonCtrl>("Base/Window/BtnKey");
    Ref<IconAccessoryCtrl> iconAccessoryCtrl = Bind<IconAccessoryCtrl>("Base/Window/ParamInfo/Left/Icon_Accessory");
    Ref<CguiButtonCtrl> Btn_Yaji_Left = Bind<CguiButtonCtrl>("Base/Window/Btn_Yaji_Left");
    Ref<CguiButtonCtrl> Btn_Yaji_Right = Bind<CguiButtonCtrl>("Base/Window/Btn_Yaji_Right");
    Ref<CguiTextCtrl> Txt_DispType = Bind<CguiTextCtrl>("Base/Window/ParamInfo/Left/VeiwTipe/Txt02");
    Ref<CguiTextCtrl> Txt_Lv = Bind<CguiTextCtrl>("Base/Window/ParamInfo/Box01/Num_Lv");
    std::vector<AccessoryParamRowView> guiParamUpList =
        BindViews<AccessoryParamRowView>("Base/Window/ParamInfo/Box01/Param");
    Ref<CguiTextCtrl> Txt_Info = Bind<CguiTextCtrl>("Base/Window/ParamInfo/Box02/Txt");
    Ref<CguiButtonCtrl> Btn_AccessoryGrow = Bind<CguiButtonCtrl>("Base/Window/Btn_AccessoryGrow");
  };

  void Initialize();
  void Open(const SetupParam& param);
  // Opens again on what the growth button left, when the player still holds that accessory.
  void OpenPrev();
  void ResetPrevData() { prevOpenParam_.reset(); }
  void SetPvpSeasonId(int seasonId) { pvpSeasonId_ = seasonId; }

  bool IsWindowOpen() const override;
  void ResetWindow() override { ResetPrevData(); }
  void DismissWindow() override;

  const Shared<OwnedAccessory>& DispAccessory() const { return dispAccessory_; }
  bool HasPrevData() const { return prevOpenParam_.has_value(); }

 private:
  void ChangeAccessory(const Shared<OwnedAccessory>& acce);
  void SetupIcon() const;
  void DispMaxLevelAccesory(int accessoryId);
  void UpdateStatusUpParam(const std::vector<AccessoryUtil::ParamPackData::BaseParam>& list) const;
  void SetupWindow(const std::string& title);
  bool OnClickLockButton(CguiToggleButtonCtrl& toggle, int index);
  Routine RequestUpdateStatus(Shared<OwnedAccessory> accessory);
  void RequestClickArrowButton(int step);
  bool OnClickOwButton(int index);
  void OnClickAccessoryGrowButton();
  Shared<SceneArgs> BackArgs() const;

  std::optional<GUI> guiData_;
  Callback<> windowCloseEndCb_;
  Callback<> updateStasusEndCb_;
  std::optional<AccessoryList> dispAccessoryList_;
  Shared<OwnedAccessory> dispAccessory_;
  bool haveAccessory_ = false;
  std::optional<SetupParam> prevOpenParam_;
  int pvpSeasonId_ = 0;
  RoutineHandle requestStatusFunc_;
};
