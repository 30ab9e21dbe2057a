// TrainingWindows: the dojo's window panel on the system canvas and its five windows: the reward tiers, the weekday
// ranking, the own best scores, a ranked player's party and the season ranking.
#pragma once

#include <optional>
#include <vector>

#include "data/training/training_static_data.h"
#include "engine/base/routine.h"
#include "pvp/common/ranking_display.h"
#include "pvp/training/training_rank_windows.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/shell/scene_panel.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class TrainingWindows : public Tracked {
 public:
  // One item of a reward tier.
  struct RewardSlot : View<RewardSlot> {
    using View::View;

    Ref<Node> node = root;
    Ref<IconItemCtrl> icon = Bind<IconItemCtrl>("Icon_Item");
  };
  // One reward tier: its lowest score and its item slots.
  struct RewardRow : View<RewardRow> {
    static constexpr ViewPlace kPlaces[] = {{"SceneTraining/GUI/Prefab/Training_RewardBar", ""}};
    using View::View;

    Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
    Ref<CguiTextCtrl> Txt_Num = Bind<CguiTextCtrl>("BaseImage/Txt_Num");
    std::vector<RewardSlot> slots = BindOptionalViews<RewardSlot>("BaseImage/Icon_Item");
  };

  // The window panel.
  struct PanelView : View<PanelView> {
    static constexpr ViewPlace kPlaces[] = {{"SceneTraining/GUI/Prefab/GUI_Training_Window", ""}};
    using View::View;

    Ref<CguiOpenWindowCtrl> itemWin = Bind<CguiOpenWindowCtrl>("Window_GetItem");
    Ref<Node> itemScroll = Bind("Window_GetItem/Base/Window/ScrollView");
    ScoreRankWindowView rank = BindView<ScoreRankWindowView>("Window_ScoreRank");
    MyScoreWindowView score = BindView<MyScoreWindowView>("Window_MyScore");
    UserPartyWindowView party = BindView<UserPartyWindowView>("Window_UserParty");
    Ref<Node> season = Bind("Window_SeasonRank");
  };

  // The reward window: its tiers, the highest first.
  struct WIN_ITEM {
    Ref<CguiOpenWindowCtrl> win;
    TypedGrid<RewardRow> scroll;
  };
  // The season ranking window, which the ranking menu shows too.
  using WIN_SEASON = RankingDisplay::SeasonRankingWindow;

  TrainingWindows();

  // The panel shows while a window is open; false once every window has closed.
  bool IsShown() const;
  void ForceClose();
  // The weekday tabs on today's, the season tabs on the current season. Choosing a tab calls nothing.
  void SetupTabs(DayOfWeek today);

  // Runs while the dojo is shown: hides the panel once every window of it has finished closing.
  Routine HideWhenClosed();
  // Each opens its window over the dojo at once. The reward tiers end on the next frame, the window staying open; the
  // others end once the panel has gone.
  Routine ItemDisp(std::vector<Shared<TrainingStaticData::RewardData>> tiers);
  Routine RankDisp(int seasonId);
  Routine ScoreDisp(int seasonId);
  Routine SeasonDisp(int seasonId);
  void ClearLists();

 private:
  static void SetupItem(RewardRow& row);
  void UpdateItem(RewardRow& row, int index);
  void OnClickParty(CguiButtonCtrl& button);
  bool AllClosed() const;
  Routine WhileShown();

  ScenePanel panel_{SceneManager::CanvasType::SYSTEM, "SceneTraining/GUI/Prefab/GUI_Training_Window"};
  PanelView view_{*panel_};
  WIN_ITEM winItem_;
  std::vector<Shared<TrainingStaticData::RewardData>> rewardList_;
  WIN_RANK winRank_;
  WIN_SCORE winScore_;
  WIN_PARTY winParty_;
  WIN_SEASON winSeason_;
};
