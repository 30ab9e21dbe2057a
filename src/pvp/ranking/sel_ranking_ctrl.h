// SelRankingCtrl: the ranking menu. Its rows open the dojo's season ranking window, the same as the dojo's own, and the
// PelkaStatus ranking window; an entry that the closure schedule closes is greyed and takes no touch.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "engine/scene/component.h"
#include "engine/ui/view.h"
#include "pvp/common/ranking_display.h"
#include "pvp/ranking/pelka_status_ranking_window_ctrl.h"
#include "pvp/ranking/ranking_rules.h"
#include "ui/scroll/typed_grid.h"
#include "ui/shell/scene_panel.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class SelRankingCtrl : public Component {
 public:
  struct RankingMenu {
    std::string Title;
    Callback<> Action;
    bool IsSealed = false;
  };

  // One row of the menu.
  struct GUIMenuBar : View<GUIMenuBar> {
    static constexpr ViewPlace kPlaces[] = {{"SceneMenu/GUI/Prefab/Menu_Ranking_Bar", ""}};
    using View::View;

    Ref<Node> BaseObj = Bind("");
    Ref<CguiButtonCtrl> BarButton = Bind<CguiButtonCtrl>("");
    Ref<CguiTextCtrl> Txt_Title = Bind<CguiTextCtrl>("BaseImage/Txt");
  };

  // The menu: its list of rows.
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneMenu/GUI/Prefab/GUI_Menu_Ranking", ""}};
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<Node> ScrollView = Bind("Scenario_Chapter_Ranking/All/WindowAll/ScrollView");
  };

  // Builds the menu and both windows, once.
  void Init();
  // On every entry: the entries' closure and the season tab anew, and the season learned again at the next press.
  void Setup();

  void OnClickTrainingButton();
  void OnClickRankingButton();

  bool IsWindowOpen() const;
  // Closes both windows at once, when the screen is left.
  void CloseWindows();
  const std::vector<RankingMenu>& Menu() const { return RankingMenuList; }
  PelkaStatusRankingWindowCtrl& PelkaStatusWindow() const { return *pelkaStatusRankingWindowCtrl; }

 private:
  void InitializeTrainingRankingWindow();
  Routine SeasonDisp();
  void OnStartItem(GUIMenuBar& line);
  void OnUpdateItem(GUIMenuBar& line, int index);

  std::optional<GUI> guiData;
  TypedGrid<GUIMenuBar> scrollView_;
  std::vector<RankingMenu> RankingMenuList;
  std::optional<ScenePanel> pelkaStatusPanel_;
  Ref<PelkaStatusRankingWindowCtrl> pelkaStatusRankingWindowCtrl;
  std::optional<ScenePanel> trainingRankingWindowBaseObj;
  std::optional<RankingDisplay::SeasonRankingWindow> trainingRankingWindow;
  int trainingSeasonId = 0;
  RoutineHandle trainingRankingwindowOpen;
  // Closes the windows after the screen has been left, which the screen's own routines do not outlive. Last, so that
  // its routines are the first to go.
  RoutineHost closing_;
};
