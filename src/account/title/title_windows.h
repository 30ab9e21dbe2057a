// TitleWindows: the title's own windows: the settings menu, the choice of quality, and the transfer by id and password.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// The title's windows, each with its content under Base/Window.
struct TitleWindowsView : View<TitleWindowsView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTitle/GUI/Prefab/GUI_Title_Window", ""}};
  using View::View;

  // The paths are written from the root node that the view is given, so moving a node in the
  // prefab means changing its path here.
  Ref<CguiOpenWindowCtrl> Window_SettingMenu = Bind<CguiOpenWindowCtrl>("Window_SettingMenu");
  Ref<CguiButtonCtrl> Btn_Graphic = Bind<CguiButtonCtrl>("Window_SettingMenu/Base/Window/Btn_Graphic");
  Ref<CguiButtonCtrl> Btn_Recovery = Bind<CguiButtonCtrl>("Window_SettingMenu/Base/Window/Btn_Recovery");
  Ref<CguiButtonCtrl> Btn_DataMigration = Bind<CguiButtonCtrl>("Window_SettingMenu/Base/Window/Btn_DataMigration");
  Ref<CguiButtonCtrl> Btn_Logout = Bind<CguiButtonCtrl>("Window_SettingMenu/Base/Window/Btn_Logout");
  Ref<CguiButtonCtrl> Btn_DeleteAccount = Bind<CguiButtonCtrl>("Window_SettingMenu/Base/Window/Btn_DeleteAccount");

  Ref<CguiOpenWindowCtrl> Window_GraphicSetting = Bind<CguiOpenWindowCtrl>("Window_GraphicSetting");
  // By quality.
  std::array<Ref<CguiToggleButtonCtrl>, 3> qualities = {
      Bind<CguiToggleButtonCtrl>("Window_GraphicSetting/Base/Window/Btn_Light"),
      Bind<CguiToggleButtonCtrl>("Window_GraphicSetting/Base/Window/Btn_Normal"),
      Bind<CguiToggleButtonCtrl>("Window_GraphicSetting/Base/Window/Btn_High")};

  // This window lies one level deeper than the other two, under Window_DataMigration.
  Ref<CguiOpenWindowCtrl> NameWindow = Bind<CguiOpenWindowCtrl>("Window_DataMigration/NameWindow");
  Ref<ui::InputField> TransferId =
      Bind<ui::InputField>("Window_DataMigration/NameWindow/Base/Window/Input_01/InputField");
  Ref<ui::InputField> Password =
      Bind<ui::InputField>("Window_DataMigration/NameWindow/Base/Window/Input_02/InputField");
};

// Each routine opens its window and ends when that has closed.
class TitleWindows : public Tracked {
 public:
  // kNone means that no button has been pressed yet, and it is also what Setting() returns when
  // the window closes without one.
  enum class Choice { kNone, kGraphic, kRecovery, kMigration, kDeleteAccount, kLogout };

  // The view is a temporary that serves to look the nodes up; the other constructor takes the refs
  // it needs, so the view need not outlive the call.
  explicit TitleWindows(Node& root) : TitleWindows(TitleWindowsView(root)) {}
  explicit TitleWindows(const TitleWindowsView& view);

  // The listener is bound in the constructor whether or not the button is shown.
  void ShowMigrationButton(bool shown) const { Btn_Migration_->SetActive(shown); }

  // Gives the first button pressed, once the window has closed. It only reports the choice;
  // carrying it out is up to the caller.
  Task<Choice> Setting();
  // Each tap is applied at once, so nothing is left to save when the window closes, and how it
  // closes makes no difference.
  Routine Graphic();
  // True when this device now holds the other account.
  Task<bool> Migration() const;

 private:
  // Can be const because what it changes is kept by SceneManager and UserOptionData, not here.
  bool OnClickToggle(int quality) const;
  void ShowQuality(int quality) const;

  Ref<CguiOpenWindowCtrl> setting_;
  Ref<CguiOpenWindowCtrl> graphic_;
  Ref<CguiOpenWindowCtrl> migration_;
  Ref<ui::InputField> transferId_;
  Ref<ui::InputField> password_;
  // The node and not the button, as only its visibility changes later.
  Ref<Node> Btn_Migration_;
  // By quality.
  std::array<Ref<CguiToggleButtonCtrl>, 3> toggles_;
  // Set by the menu's listeners and read by Setting(), which clears it before the window opens.
  Choice choice_ = Choice::kNone;
};
