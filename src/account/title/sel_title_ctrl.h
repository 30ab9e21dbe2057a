// SelTitleCtrl: the title's artwork, and what follows a tap on it or on its buttons.
#pragma once

#include <optional>

#include "account/title/title_windows.h"
#include "engine/base/callback.h"
#include "engine/base/routine_host.h"
#include "engine/scene/node.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class TitleLogin;

class SelTitleCtrl final : public Component {
 public:
  // Needs Login.
  void Init();
  // On every visit. The callback enters the game, or with true starts it again.
  void Setup(Callback<void(bool isReboot)> gotoNextScene);

  // Enters the game when the account is bound and nothing else is going on.
  bool EnterGameCheck();
  void SetEnableTransferButton(bool e);
  // The choice of quality alone, for a new player.
  void SetupGraphic();
  bool CheckGraphic() const { return !graphicEnumerator_; }

  void Update() override;

  Ref<TitleLogin> Login;

 private:
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneTitle/GUI/Prefab/GUI_Title", ""}};
    using View::View;

    Ref<Node> baseObj = root;
    Ref<Node> Txt_Id = Bind("Auth_Title/Info_All/Txt_Id");
    Ref<CguiTextCtrl> Num_Txt_Id = Bind<CguiTextCtrl>("Auth_Title/Info_All/Num_Txt_Id");
    Ref<CguiTextCtrl> Num_Txt_Ver = Bind<CguiTextCtrl>("Auth_Title/Info_All/Num_Txt_Ver");
    Ref<CguiAECtrl> AEImage_Title = Bind<CguiAECtrl>("Auth_Title/AEimg_Title_All");
    Ref<CguiRawImageCtrl> logo = Bind<CguiRawImageCtrl>("Auth_Title/Texture_Logo");
    Ref<CguiButtonCtrl> Btn_Termsofuse = Bind<CguiButtonCtrl>("Auth_Title/Info_All/Btn_Termsofuse");
    Ref<CguiButtonCtrl> Btn_Dataid = Bind<CguiButtonCtrl>("Auth_Title/Info_All/Btn_Dataid");
    Ref<Node> Base_Img = Bind("Auth_Title/BG_All/Base_Img");
  };

  bool IsBusy() const;
  void OnTouchTitle();
  void OnClickSettings();
  void OnClickTerms();
  void OnClickMigration();
  void ShowCast() const;

  Routine Opening();
  Routine SettingsMenu();
  // These tell whether the settings menu comes back.
  Task<bool> RunSetting(TitleWindows::Choice choice);
  Task<bool> Recovery();
  Task<bool> ChooseLoginWay();
  Routine LoginFromTitle();
  Routine Migration();

  std::optional<GUI> guiData_;
  std::optional<TitleWindows> winData_;
  Callback<void(bool)> gotoNextScene_;
  // Set by a login flow, which must have ended before the game may be entered.
  bool hasJustBound_ = false;
  // Stepped right before the Update, which then looks whether a login flow has just bound the account.
  RoutineHandle openingEnumerator_;
  RoutineHandle settingEnumerator_;
  RoutineHandle loginEnumerator_;
  RoutineHandle graphicEnumerator_;
  // Runs over the login window, beside the routine that opened that.
  RoutineHandle migrationEnumerator_;
};
