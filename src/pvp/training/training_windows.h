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
  // One reward tier: its lowest score and its item slots.
  struct RewardRow {
    explicit RewardRow(Node& row);
    Ref<CguiButtonCtrl> button;
    Ref<CguiTextCtrl> Txt_Num;
    std::vector<Ref<Node>> slots;
  };

  TrainingWindows();

  // The panel shows while a window is open; false once every window has closed.
  bool IsShown() const;
  void ForceClose();
  // The weekday tabs on today's, the season tabs on the current season. Choosing a tab calls nothing.
  void SetupTabs(DayOfWeek today);

  // Each opens its window over the dojo and ends once the panel has gone.
  Routine ItemDisp(std::vector<Shared<TrainingStaticData::RewardData>> tiers);
  Routine RankDisp(int seasonId);
  Routine ScoreDisp(int seasonId);
  Routine SeasonDisp(int seasonId);
  void ClearLists();

 private:
  void UpdateItem(RewardRow& row, int index);
  void OnClickParty(CguiButtonCtrl& button);
  bool AllClosed() const;
  Routine WhileShown();

  ScenePanel panel_{SceneManager::CanvasType::SYSTEM, "SceneTraining/GUI/Prefab/GUI_Training_Window"};
  Ref<CguiOpenWindowCtrl> winItem_;
  TypedGrid<RewardRow> rewards_;
  std::vector<Shared<TrainingStaticData::RewardData>> rewardList_;
  TrainingRankWindow winRank_;
  TrainingScoreWindow winScore_;
  TrainingPartyWindow winParty_;
  RankingDisplay::SeasonRankingWindow winSeason_;
};
