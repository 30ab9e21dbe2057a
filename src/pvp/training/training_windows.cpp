/*
 * Opens the dojo's five windows on one shared panel and hides that panel when they have closed. A
 * Disp routine gets its data, activates the panel and opens its window; HideWhenClosed, running
 * alongside, switches the panel off once all five are idle, and that ends the routines waiting in
 * WhileShown. SetupTabs should come before the ranking, score and season windows open, since these
 * show whichever tab is selected.
 */
#include "pvp/training/training_windows.h"

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/training/data_manager_training.h"
#include "engine/base/waits.h"
#include "pvp/training/training_rules.h"
#include "ui/text/amount_text.h"

// The windows are built from view_, which is bound to panel_, so those two must stay declared
// ahead of them in the class.
TrainingWindows::TrainingWindows()
    : winItem_{.win = view_.itemWin},
      winRank_(view_.rank),
      winScore_(view_.score),
      winParty_(view_.party),
      winSeason_(*view_.season, RankingDisplay::SeasonEndStyle::kDojo) {
  winItem_.scroll.onCreate = Unowned(&TrainingWindows::SetupItem);
  winItem_.scroll.Attach(*view_.itemScroll, {this, &TrainingWindows::UpdateItem});
  winItem_.win->Setup("獎勵一覽", "", std::nullopt, true);
  winRank_.Win().Setup("每日排行", "", std::nullopt, true);
  winScore_.Win().Setup("我的紀錄", "", std::nullopt, true);
  winParty_.Win().Setup("", "", std::nullopt, true);
  winSeason_.Win().Setup("賽季排行", "", std::nullopt, true);
  winRank_.onClickParty = {this, &TrainingWindows::OnClickParty};
}

bool TrainingWindows::IsShown() const { return panel_->IsActive(); }

// A window added to the panel has to join this list and the one in ForceClose; otherwise the panel
// could vanish while it is open.
bool TrainingWindows::AllClosed() const {
  for (const CguiOpenWindowCtrl* win :
       {winItem_.win.Get(), &winRank_.Win(), &winScore_.Win(), &winParty_.Win(), &winSeason_.Win()}) {
    if (!win->IsIdle()) return false;
  }
  return true;
}

// Hides the panel itself instead of leaving it to HideWhenClosed, so the result holds on return
// and routines in WhileShown can end.
void TrainingWindows::ForceClose() {
  for (CguiOpenWindowCtrl* win :
       {winItem_.win.Get(), &winRank_.Win(), &winScore_.Win(), &winParty_.Win(), &winSeason_.Win()}) {
    win->ForceClose();
  }
  panel_->SetActive(false);
}

void TrainingWindows::SetupTabs(DayOfWeek today) {
  winRank_.SetupTab(training::TabOfWeekday(today));
  winScore_.SetupTab(training::TabOfWeekday(today));
  winSeason_.SetupTab();
}

// Loops without end, so its owner has to stop it. The Disp routines activate the panel and open
// their window with no co_await between, so this loop cannot step in and hide the panel too early.
Routine TrainingWindows::HideWhenClosed() {
  while (true) {
    co_await Until([this] { return IsShown() && AllClosed(); });
    panel_->SetActive(false);
  }
}

Routine TrainingWindows::WhileShown() {
  co_await While([this] { return IsShown(); });
}

Routine TrainingWindows::ItemDisp(std::vector<Shared<TrainingStaticData::RewardData>> tiers) {
  // Kept in a member because UpdateItem reads the tiers whenever the grid fills a row, long after
  // the argument is gone.
  rewardList_ = std::move(tiers);
  panel_->SetActive(true);
  winItem_.win->ForceOpen();
  winItem_.scroll.Show(Count(rewardList_));
  co_await NextFrame();
}

// After a refused request nothing is held: the window shows its empty state rather than an earlier answer.
Routine TrainingWindows::RankDisp(int seasonId) {
  DataManagerTraining& trainings = DataManager::DmTraining();
  trainings.RequestGetTrainingRanking(seasonId);
  const bool answered = co_await RequestsAnswered();
  winRank_.Hold(answered ? trainings.GetTrainingRankingData() : nullptr);
  // The panel appears only after the request has ended, so no window opens on data still under
  // way.
  panel_->SetActive(true);
  winRank_.Win().ForceOpen();
  winRank_.RankListDisp(winRank_.SelectedTab());
  co_await WhileShown();
}

Routine TrainingWindows::ScoreDisp(int seasonId) {
  DataManagerTraining& trainings = DataManager::DmTraining();
  trainings.RequestGetTrainingMyScore(seasonId);
  const bool answered = co_await RequestsAnswered();
  winScore_.Hold(answered ? trainings.GetTrainingMineHistory() : nullptr);
  panel_->SetActive(true);
  winScore_.Win().ForceOpen();
  winScore_.ScoreDeckDisp(winScore_.SelectedTab());
  co_await WhileShown();
}

Routine TrainingWindows::SeasonDisp(int seasonId) {
  DataManager::DmTraining().RequestGetSeasonTrainingRanking(seasonId);
  // The outcome is not looked at: the window opens whether or not the request was answered.
  co_await RequestsAnswered();
  panel_->SetActive(true);
  winSeason_.Win().ForceOpen();
  winSeason_.SeasonListDisp(winSeason_.SelectedTab());
  co_await WhileShown();
}

// Taps count only once the ranking has fully opened. The party window opens over it, and the panel
// then stays until both have closed.
void TrainingWindows::OnClickParty(CguiButtonCtrl& button) {
  if (!IsShown() || !winRank_.Win().FinishedOpen()) return;
  const Shared<TrainingRankingData::RankingOne> entry = winRank_.EntryOf(button);
  if (!entry) return;
  winParty_.Show(*entry);
  winParty_.Win().ForceOpen();
}

void TrainingWindows::ClearLists() {
  rewardList_.clear();
  // Emptied after the list, so the grid drops its rows along with the tiers behind them.
  winItem_.scroll.Show(0);
  winRank_.ClearList();
  winScore_.Clear();
  winSeason_.ClearList();
}

// A tier's row takes no touches and keeps its colours.
void TrainingWindows::SetupItem(RewardRow& row) { row.button->SetActEnable(false, false, true); }

// An index outside the list shows "-" and no items.
void TrainingWindows::UpdateItem(RewardRow& row, int index) {
  const Shared<TrainingStaticData::RewardData> tier = HasIndex(rewardList_, index) ? rewardList_[index] : nullptr;
  row.Txt_Num->SetText(tier ? AmountText(tier->PointRangeUnder()) : "-");
  const std::vector<ItemInput> items = tier ? tier->rewardItemList : std::vector<ItemInput>{};
  // Rows are reused, so spare slots are switched off explicitly: 2 items on 3 slots show the first
  // two and hide the third. Items beyond the slots are not shown.
  for (std::size_t n = 0; n < row.slots.size(); ++n) {
    const bool shown = n < items.size();
    row.slots[n].node->SetActive(shown);
    if (!shown) continue;
    row.slots[n].icon->Setup(ItemData(items[n].itemId, items[n].num));
  }
}
