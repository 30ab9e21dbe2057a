// RewardListWindowCtrl: the windows of a co-op event's map: its point rewards, and how its hard quest has ended.
#pragma once

#include <optional>

#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// Declares a component that serves several windows from one instantiated prefab. Init has to come
// before every other call, since it fills gui_ and attaches the grid. The reward list and the two
// plain notices open through CguiOpenWindowCtrl, while the success window is a bare node switched
// on and off around its animation.
struct CoopConditionData;

class RewardListWindowCtrl : public Component {
 public:
  void Init();
  void Open(int mapId);
  // Another team has cleared the hard quest; its time has run out; the player's own team has cleared it.
  void OpenAchievement() const { OpenNotice(*gui_->Window_HardQuest_OtherTeamSuccess); }
  void OpenTimeout() const { OpenNotice(*gui_->Window_HardQuest_TimeOut); }
  void OpenAchievementAndClear() const;

  // The map of the latest Open call; 0 until then.
  int MapId = 0;

 private:
  // One reward row, filled by ShowReward: the item, the points it takes and a mark once they are
  // reached.
  struct ListBar : View<ListBar> {
    static constexpr ViewPlace kPlaces[] = {{"SceneEvent/GUI/Prefab/CoopRewardRow", ""}};
    using View::View;

    Ref<IconItemCtrl> Icon_Item = Bind<IconItemCtrl>("BaseImage/Icon_Item");
    Ref<Node> Mark_Clear = Bind("BaseImage/Mark_Clear");
    Ref<CguiTextCtrl> Txt_Num = Bind<CguiTextCtrl>("BaseImage/Txt_Num");
  };

  struct WindowsView : View<WindowsView> {
    static constexpr ViewPlace kPlaces[] = {{"SceneEvent/GUI/Prefab/GUI_Event_Multi_Window", ""}};
    using View::View;

    Ref<CguiOpenWindowCtrl> Window_GetItem = Bind<CguiOpenWindowCtrl>("Window_GetItem");
    Ref<Node> ScrollView = Bind("Window_GetItem/Base/Window/List/ScrollView");
    Ref<CguiOpenWindowCtrl> Window_HardQuest_OtherTeamSuccess =
        Bind<CguiOpenWindowCtrl>("Window_HardQuest_OtherTeamSuccess");
    Ref<CguiOpenWindowCtrl> Window_HardQuest_TimeOut = Bind<CguiOpenWindowCtrl>("Window_HardQuest_TimeOut");
    // Bound as a Node, not as a CguiOpenWindowCtrl, so it is shown with SetActive and has no Setup
    // or Open step.
    Ref<Node> Window_HardQuest_Success = Bind("Window_HardQuest_Success");
    Ref<CguiAECtrl> AEImage = Bind<CguiAECtrl>("Window_HardQuest_Success/AEImage");
    Ref<CguiButtonCtrl> BtnClose = Bind<CguiButtonCtrl>("Window_HardQuest_Success/Window/BtnClose");
    Ref<CguiButtonCtrl> ButtonC = Bind<CguiButtonCtrl>("Window_HardQuest_Success/Window/ButtonC");
  };

  static void OpenNotice(CguiOpenWindowCtrl& notice);
  void ShowReward(ListBar& row, int index) const;
  void OnClickButton() const;

  // Empty until Init; the opening methods dereference it unchecked.
  std::optional<WindowsView> gui_;
  TypedGrid<ListBar> rows_;
  // Highest first.
  std::vector<Shared<CoopConditionData>> conditions_;
  // Taken from the map when Open runs, so points gained later show up only after the next Open.
  std::int64_t totalPoint_ = 0;
};
