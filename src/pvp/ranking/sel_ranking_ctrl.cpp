/*
 * Builds the menu rows and both ranking windows once, then renews what can change at each entry. A
 * row press looks up its RankingMenu and runs the action: one opens the PelkaStatus window, which
 * runs its own routine, the other starts SeasonDisp, which fetches and shows the dojo's season
 * ranking. Init must come before Setup, because Setup uses the rows and the window that Init
 * creates. On leaving, the opening routines are stopped first and closing_ then brings the windows
 * down.
 */
#include "pvp/ranking/sel_ranking_ctrl.h"

#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/training/data_manager_training.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/view.h"

namespace {

// Of the dojo's five windows, the menu keeps the season ranking only: these are the others.
struct OtherTrainingWindowsView : View<OtherTrainingWindowsView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTraining/GUI/Prefab/GUI_Training_Window", ""}};
  using View::View;
  // The bindings are optional, so a window absent from the prefab gives an empty reference, which
  // the destroying loop skips.
  std::vector<Ref<Node>> windows = {BindOptional("Window_GetItem"), BindOptional("Window_ScoreRank"),
                                    BindOptional("Window_MyScore"), BindOptional("Window_UserParty")};
};
constexpr int kCloseButton = -1;

// A window that is opening, or open, closes, and then the panel that holds it hides; one that is closed only hides.
Routine CloseAtOnce(Ref<CguiOpenWindowCtrl> window, Ref<Node> panel) {
  // ForceClose is called only on a window that has finished opening, so one still on its way is
  // waited for. The references are tested again at each check, since the nodes may be destroyed
  // during the wait.
  co_await Until([window, panel] {
    return !window || !panel || !panel->IsActiveInHierarchy() || window->FinishedOpen() || window->IsIdle();
  });
  if (window && window->FinishedOpen()) {
    window->ForceClose();
    co_await Until([window] { return !window || window->FinishedClose(); });
  }
  if (panel) panel->SetActive(false);
}

}  // namespace

void SelRankingCtrl::Init() {
  // Rows are added in the order of kEntries, and Setup relies on it: row i takes its closure from
  // kEntries.at(i).
  for (const ranking_menu::Entry entry : ranking_menu::kEntries) {
    RankingMenuList.push_back({.Title = std::string(ranking_menu::TitleOf(entry)),
                               .Action = entry == ranking_menu::Entry::kTraining
                                             ? Callback<>{this, &SelRankingCtrl::OnClickTrainingButton}
                                             : Callback<>{this, &SelRankingCtrl::OnClickRankingButton}});
  }
  guiData.emplace(Resources::Instantiate("SceneMenu/GUI/Prefab/GUI_Menu_Ranking", GetNode()));
  scrollView_.onCreate = {this, &SelRankingCtrl::OnStartItem};
  scrollView_.Attach(*guiData->ScrollView, {this, &SelRankingCtrl::OnUpdateItem});
  scrollView_.Show(Count(RankingMenuList));

  pelkaStatusPanel_.emplace(SceneManager::CanvasType::SYSTEM, "SceneMenu/GUI/Prefab/GUI_Menu_Ranking_Window");
  pelkaStatusRankingWindowCtrl = (*pelkaStatusPanel_)->Add<PelkaStatusRankingWindowCtrl>();
  pelkaStatusRankingWindowCtrl->Initialize();
  InitializeTrainingRankingWindow();
  trainingSeasonId = 0;
}

void SelRankingCtrl::InitializeTrainingRankingWindow() {
  trainingRankingWindowBaseObj.emplace(SceneManager::CanvasType::SYSTEM,
                                       "SceneTraining/GUI/Prefab/GUI_Training_Window");
  Node& panel = **trainingRankingWindowBaseObj;
  trainingRankingWindow.emplace(RankingDisplay::SeasonWindowView::PlaceIn(panel),
                                RankingDisplay::SeasonEndStyle::kMenu);
  trainingRankingWindow->Win().Setup(std::nullopt, std::nullopt, std::nullopt, true,
                                     Unowned([](int index) { return index == kCloseButton; }));
  // The prefab carries all the dojo's windows; the ones this menu has no use for are removed from
  // its own instance.
  for (const Ref<Node>& window : OtherTrainingWindowsView(panel).windows) {
    if (window) window->Destroy();
  }
}

void SelRankingCtrl::Setup() {
  const Shared<HomeCheckResult> home = DataManager::DmHome().GetHomeCheckResult();
  const Protocol::Sealed* sealed = home ? &home->sealedData : nullptr;
  for (std::size_t i = 0; i < RankingMenuList.size(); ++i) {
    RankingMenuList.at(i).IsSealed = ranking_menu::IsSealed(ranking_menu::kEntries.at(i), sealed);
  }
  // The rows read IsSealed only while they are drawn, so they are redrawn after the loop has
  // changed it.
  scrollView_.Refresh();
  trainingRankingWindow->SetupTab();
  // The season may have changed since the last visit: the next press learns it again.
  trainingSeasonId = 0;
}

bool SelRankingCtrl::IsWindowOpen() const {
  return static_cast<bool>(trainingRankingwindowOpen) || pelkaStatusRankingWindowCtrl->IsOpen();
}

void SelRankingCtrl::CloseWindows() {
  // SeasonDisp is stopped before the closing starts; otherwise an answer arriving late could open
  // the window again after the screen was left.
  trainingRankingwindowOpen.Stop();
  pelkaStatusRankingWindowCtrl->Close();
  closing_.Start(CloseAtOnce(trainingRankingWindow->Win(), **trainingRankingWindowBaseObj));
  closing_.Start(CloseAtOnce(*pelkaStatusRankingWindowCtrl->Gui().owCtrl, **pelkaStatusPanel_));
}

void SelRankingCtrl::OnStartItem(GUIMenuBar& line) {
  line.BarButton->AddOnClickListener(Callback<>(this, [this, node = line.BaseObj] {
    // The index is looked up at the press and not captured, because the grid may have given the
    // row another entry since its creation.
    const std::optional<int> index = scrollView_.IndexOf(*node);
    if (!index || !HasIndex(RankingMenuList, *index)) return;
    if (const Callback<>& action = RankingMenuList.at(*index).Action) action();
  }));
}

void SelRankingCtrl::OnUpdateItem(GUIMenuBar& line, int index) {
  if (!HasIndex(RankingMenuList, index)) {
    line.BaseObj->SetActive(false);
    return;
  }
  line.BaseObj->SetActive(true);
  const RankingMenu& entry = RankingMenuList.at(index);
  line.Txt_Title->SetText(entry.Title);
  // A closed entry keeps its row and title; only its button is disabled.
  line.BarButton->SetActEnable(!entry.IsSealed, false, false);
}

void SelRankingCtrl::OnClickTrainingButton() { StartRoutine(trainingRankingwindowOpen, SeasonDisp()); }

void SelRankingCtrl::OnClickRankingButton() { pelkaStatusRankingWindowCtrl->Open({}); }

Routine SelRankingCtrl::SeasonDisp() {
  DataManagerTraining& training = DataManager::DmTraining();
  // Zero means that the season is not known yet. The first press of a visit asks for it and later
  // presses reuse it; if the answer brings no season, the value stays 0 and the next press asks
  // again.
  if (trainingSeasonId == 0) {
    training.RequestGetTrainingInfo();
    co_await RequestsAnswered();
    const Shared<TrainingPackData> pack = training.GetTrainingPackData();
    trainingSeasonId = pack && pack->staticData ? pack->staticData->SeasonId() : 0;
  }
  // Without a season there is nothing to ask for: the window opens empty.
  if (trainingSeasonId != 0) {
    // The ranking is requested at every press, even when the season is already known, so reopening
    // the window asks for new standings.
    training.RequestGetSeasonTrainingRanking(trainingSeasonId);
    co_await RequestsAnswered();
  }
  Node& panel = **trainingRankingWindowBaseObj;
  panel.SetActive(true);
  trainingRankingWindow->Win().ForceOpen();
  trainingRankingWindow->SeasonListDisp(trainingRankingWindow->SelectedTab());
  // The close test starts a frame after ForceOpen, so it does not judge the window in the very
  // frame that opens it.
  co_await NextFrame();
  co_await Until([this] { return trainingRankingWindow->Win().FinishedClose(); });
  panel.SetActive(false);
}
