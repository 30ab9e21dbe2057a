// PelkaStatusRankingWindowCtrl: the window of the players ranked by the PelkaStatus total of all their characters. Each
// open fetches the ranking again; the manager keeps the one it holds when the server reports no change.
#pragma once

#include <optional>
#include <vector>

#include "data/game_status/pelka_status_ranking_data.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/view.h"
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
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneMenu/GUI/Prefab/GUI_Menu_Ranking_Window", "Window_TotalStatusRank"}};
    using View::View;

    Ref<Node> baseObj = Bind("Base");
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> ScrollView = Bind("Base/Window/Tab_All/Rank/ScrollView");
    Ref<Node> Text_NoRank = Bind("Base/Window/Tab_All/Txt_NoRank");
    Ref<CguiTextCtrl> Text_LastUpdateDateTime = Bind<CguiTextCtrl>("Base/Window/Text_Date");
    Ref<CguiTextCtrl> Text_MyRank = Bind<CguiTextCtrl>("Base/Window/MyRank/Txt");
    Ref<CguiTextCtrl> Text_TotalPelkaStatusNum = Bind<CguiTextCtrl>("Base/Window/Total/Num");
  };

  // One line of the list.
  struct RankingBarGUI : View<RankingBarGUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneMenu/GUI/Prefab/Menu_Ranking_TotalStatusBar", ""}};
    using View::View;

    void DispRankIcon(int rank) const { RankIconList.Show(rank); }

    Ref<Node> baseObj = Bind("");
    RankingDisplay::RankBadgeRow RankIconList{RankingDisplay::BadgeTable::kPelkaStatus,
                                              BindView<RankingDisplay::SeasonBadgesView>("Num_Rank").badges};
    Ref<CguiTextCtrl> Text_Lv = Bind<CguiTextCtrl>("BaseImage/Num_Rank");
    Ref<CguiTextCtrl> Text_Name = Bind<CguiTextCtrl>("BaseImage/UserName");
    Ref<CguiTextCtrl> Text_PelkaStatusNum = Bind<CguiTextCtrl>("BaseImage/Total/Num");
    RankingDisplay::RankingCharaIcon IconChara{Bind("BaseImage/Icon_Chara")};
  };

  void Initialize();
  void Open(SetupParam param);
  bool IsOpen() const { return static_cast<bool>(IEWindowMove); }
  // Stops fetching and forgets the close callback: the screen is being left, and its owner closes the window.
  void Close();
  // Closed by its own close button only: any other button leaves it open.
  bool OnClickOwButton(int index);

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
