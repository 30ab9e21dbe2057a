/*
 * Runs the window as one routine: it asks for the ranking, waits for the answer, fills the labels
 * and the list, opens the window and hides the node once the window has closed. IEWindowMove holds
 * that routine, so it is also what IsOpen reads. rankingData is the state shared between the
 * fetch, the labels and the line callbacks, which read it by index as the grid asks for lines.
 * Initialize has to run before Open, since it creates the guiData that everything else
 * dereferences.
 */
#include "pvp/ranking/pelka_status_ranking_window_ctrl.h"

#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/ui/rich_text.h"
#include "ui/text/amount_text.h"

namespace {

constexpr int kCloseButton = -1;
constexpr int kFirstYearWithData = 2000;
// An own rank from 1 to 100 is shown; 0, which also stands for no ranking, and 101 or more are
// not.
constexpr int kLastShownOwnRank = 100;

}  // namespace

void PelkaStatusRankingWindowCtrl::Initialize() {
  guiData.emplace(GUI::PlaceIn(GetNode()));
  // The creation hook is set before Attach and Show, so a line made by either of them passes
  // through it.
  lines_.onCreate = {this, &PelkaStatusRankingWindowCtrl::OnStartItem};
  lines_.Attach(*guiData->ScrollView, {this, &PelkaStatusRankingWindowCtrl::OnUpdateItem});
  lines_.Show(0);
}

void PelkaStatusRankingWindowCtrl::Open(SetupParam param) {
  windowCloseEndCb = std::move(param.closeEndCb);
  GetNode().SetActive(true);
  StartRoutine(IEWindowMove, OpenWindow(std::move(param.openEndCb)));
}

Routine PelkaStatusRankingWindowCtrl::OpenWindow(Callback<> openEndCb) {
  // The answer is awaited before the window opens, so the player never sees the previous open's
  // lines change under her.
  co_await GetRankingData();
  RefreshInfo();
  guiData->owCtrl->Setup("沛卡總體評價排行", std::nullopt, std::nullopt, true,
                         {this, &PelkaStatusRankingWindowCtrl::OnClickOwButton});
  guiData->owCtrl->Open();
  co_await Until([this] { return guiData->owCtrl->FinishedOpen(); });
  if (openEndCb) openEndCb();
  // The node may go inactive only after the closing has finished, or the window would vanish in
  // the middle of it.
  co_await Until([this] { return guiData->owCtrl->FinishedClose(); });
  GetNode().SetActive(false);
}

Routine PelkaStatusRankingWindowCtrl::GetRankingData() {
  DataManager::DmGameStatus().RequestGetPelkaStatusRanking();
  // A failed request leaves whatever the manager held before, or nothing at all: the window then shows it empty.
  co_await RequestsAnswered();
  rankingData = DataManager::DmGameStatus().GetPelkaStatusRankingData();
}

void PelkaStatusRankingWindowCtrl::RefreshInfo() {
  const PelkaStatusRankingData* ranking = rankingData.Get();
  // Without a ranking the date is 1900, which is below 2000 and so leaves the date text blank.
  const DateTime updated = ranking ? ranking->lastUpdateTime() : DateTime::Of(1900, 1, 1);
  if (updated.Year() < kFirstYearWithData) {
    guiData->Text_LastUpdateDateTime->SetText("");
  } else {
    guiData->Text_LastUpdateDateTime->ReplaceTextByDefault(
        "Param01", TimeManager::FormattedTime(updated, TimeManager::Format::yyyyMMdd_hhmm));
  }
  const int myRank = ranking ? ranking->myRank : 0;
  const bool ranked = myRank >= 1 && myRank <= kLastShownOwnRank;
  // The label's parent is switched, so that everything beside the number in that group hides with
  // it.
  guiData->Text_MyRank->GetNode().Parent()->SetActive(ranked);
  if (ranked) guiData->Text_MyRank->ReplaceTextByDefault("Param01", std::to_string(myRank));
  guiData->Text_TotalPelkaStatusNum->SetText(AmountText(DataManager::DmChara().UserAllCharaPelkaStatus()));
  const int count = ranking ? Count(ranking->rankingList) : 0;
  lines_.Show(count);
  guiData->Text_NoRank->SetActive(count == 0);
}

void PelkaStatusRankingWindowCtrl::Close() {
  // This ends OpenWindow wherever it waits, so its last step no longer hides the node; the caller
  // has to do that.
  IEWindowMove.Stop();
  windowCloseEndCb = nullptr;
}

bool PelkaStatusRankingWindowCtrl::OnClickOwButton(int index) {
  if (index != kCloseButton) return false;
  // The member is emptied before the call, so the callback runs at most once for an open.
  if (const Callback<> closed = std::exchange(windowCloseEndCb, nullptr)) closed();
  return true;
}

void PelkaStatusRankingWindowCtrl::OnStartItem(RankingBarGUI& line) { line.IconChara.Icon(); }

void PelkaStatusRankingWindowCtrl::OnUpdateItem(RankingBarGUI& line, int index) {
  const PelkaStatusRankingData* ranking = rankingData.Get();
  if (!ranking || !HasIndex(ranking->rankingList, index)) {
    line.baseObj->SetActive(false);
    return;
  }
  // Lines are reused, so one hidden earlier for an index outside the list must be shown again.
  line.baseObj->SetActive(true);
  const PelkaStatusRankingData::RankingOne& entry = ranking->rankingList.at(index);
  line.DispRankIcon(entry.number);
  line.Text_Lv->ReplaceTextByDefault("Param01", std::to_string(entry.userLevel));
  // Markup typed into a player's name is shown as plain characters instead of formatting the line.
  line.Text_Name->SetText(ui::EscapeMarkup(entry.userName));
  line.Text_PelkaStatusNum->SetText(AmountText(entry.pelkaStatus));
  line.IconChara.Show(std::pair(entry.favoriteCharaId, entry.favoriteCharaFaceId));
}
