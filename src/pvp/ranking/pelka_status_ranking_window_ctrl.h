// PelkaStatusRankingWindowCtrl: the window of the players ranked by the PelkaStatus total of all their characters. Each
// open fetches the ranking again; the manager keeps the one it holds when the server reports no change.
#pragma once

#include <optional>
#include <vector>

#include "data/game_status/pelka_status_ranking_data.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"
#include "pvp/common/ranking_display.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class PelkaStatusRankingWindowCtrl : public Component {
 public:
  struct SetupParam {
    Callback<> openEndCb;
    Callback<> closeEndCb;
  };

  // Bound from the window node "Window_TotalStatusRank".
  struct GUI {
    explicit GUI(Node& window);
    Ref<Node> baseObj;
    Ref<CguiOpenWindowCtrl> owCtrl;
    Ref<Node> Text_NoRank;
    Ref<CguiTextCtrl> Text_LastUpdateDateTime;
    Ref<CguiTextCtrl> Text_MyRank;
    Ref<CguiTextCtrl> Text_TotalPelkaStatusNum;
    Ref<Node> ScrollView;
  };

  // One line of the list.
  struct RankingBarGUI {
    explicit RankingBarGUI(Node& line);
    void DispRankIcon(int rank) const { RankIconList.Show(rank); }
    Ref<Node> baseObj;
    RankingDisplay::RankBadgeRow RankIconList;
    Ref<CguiTextCtrl> Text_Lv;
    Ref<CguiTextCtrl> Text_Name;
    Ref<CguiTextCtrl> Text_PelkaStatusNum;
    Ref<Node> IconChara;  // the place of the character icon
  };

  void Initialize();
  void Open(SetupParam param);
  bool IsOpen() const { return static_cast<bool>(IEWindowMove); }
  // Stops fetching and forgets the close callback: the screen is being left, and its owner closes the window.
  void Close();
  // Closed by its own close button only: any other button leaves it open.
  bool OnClickOwButton(int index);

  // What the window shows now, for the lines and the texts; empty until a ranking is held.
  const Shared<PelkaStatusRankingData>& RankingData() const { return rankingData; }
  const GUI& Gui() const { return *guiData; }

 private:
  Routine OpenWindow(Callback<> openEndCb);
  Routine GetRankingData();
  void RefreshInfo();
  void OnStartItem(RankingBarGUI& line);
  void OnUpdateItem(RankingBarGUI& line, int index);

  std::optional<GUI> guiData;
  RoutineHandle IEWindowMove;
  Callback<> windowCloseEndCb;
  Shared<PelkaStatusRankingData> rankingData;
  TypedGrid<RankingBarGUI> lines_;
};
