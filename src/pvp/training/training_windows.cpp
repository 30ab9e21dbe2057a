#include "pvp/training/training_windows.h"

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/training/data_manager_training.h"
#include "engine/base/waits.h"
#include "pvp/training/training_rules.h"

TrainingWindows::RewardRow::RewardRow(Node& row)
    : button(row.Require<CguiButtonCtrl>()), Txt_Num(row.At<CguiTextCtrl>("BaseImage/Txt_Num")) {
  for (int n = 1;; ++n) {
    const Ref<Node> slot = row.Find(fmt::format("BaseImage/Icon_Item{:02}", n));
    if (!slot) break;
    slots.push_back(slot);
  }
}

TrainingWindows::TrainingWindows()
    : winItem_(panel_->At<CguiOpenWindowCtrl>("Window_GetItem")),
      winRank_(panel_->At("Window_ScoreRank")),
      winScore_(panel_->At("Window_MyScore")),
      winParty_(panel_->At("Window_UserParty")),
      winSeason_(panel_->At("Window_SeasonRank"), RankingDisplay::SeasonEndStyle::kDojo) {
  rewards_.onCreate = Unowned([](RewardRow& row) { row.button->SetActEnable(false, false, true); });
  rewards_.Attach(panel_->At("Window_GetItem/Base/Window/ScrollView"), {this, &TrainingWindows::UpdateItem});
  winItem_->Setup("獎勵一覽", "", std::nullopt, true);
  winRank_.Win().Setup("每日排行", "", std::nullopt, true);
  winScore_.Win().Setup("我的紀錄", "", std::nullopt, true);
  winParty_.Win().Setup("", "", std::nullopt, true);
  winSeason_.Win().Setup("賽季排行", "", std::nullopt, true);
  winRank_.onClickParty = {this, &TrainingWindows::OnClickParty};
}

bool TrainingWindows::IsShown() const { return panel_->IsActive(); }

bool TrainingWindows::AllClosed() const {
  for (const CguiOpenWindowCtrl* win :
       {winItem_.Get(), &winRank_.Win(), &winScore_.Win(), &winParty_.Win(), &winSeason_.Win()}) {
    if (!win->IsIdle()) return false;
  }
  return true;
}

void TrainingWindows::ForceClose() {
  for (CguiOpenWindowCtrl* win :
       {winItem_.Get(), &winRank_.Win(), &winScore_.Win(), &winParty_.Win(), &winSeason_.Win()}) {
    win->ForceClose();
  }
  panel_->SetActive(false);
}

void TrainingWindows::SetupTabs(DayOfWeek today) {
  winRank_.SetupTab(training::TabOfWeekday(today));
  winScore_.SetupTab(training::TabOfWeekday(today));
  winSeason_.SetupTab();
}

Routine TrainingWindows::WhileShown() {
  co_await NextFrame();
  co_await Until([this] { return AllClosed(); });
  panel_->SetActive(false);
}

Routine TrainingWindows::ItemDisp(std::vector<Shared<TrainingStaticData::RewardData>> tiers) {
  rewardList_ = std::move(tiers);
  panel_->SetActive(true);
  winItem_->Open();
  rewards_.Show(Count(rewardList_));
  co_await WhileShown();
}

// After a refused request nothing is held: the window shows its empty state rather than an earlier answer.
Routine TrainingWindows::RankDisp(int seasonId) {
  DataManagerTraining& trainings = DataManager::DmTraining();
  trainings.RequestGetTrainingRanking(seasonId);
  const bool answered = co_await RequestsAnswered();
  winRank_.Hold(answered ? trainings.GetTrainingRankingData() : nullptr);
  panel_->SetActive(true);
  winRank_.Win().Open();
  winRank_.RankListDisp(winRank_.SelectedTab());
  co_await WhileShown();
}

Routine TrainingWindows::ScoreDisp(int seasonId) {
  DataManagerTraining& trainings = DataManager::DmTraining();
  trainings.RequestGetTrainingMyScore(seasonId);
  const bool answered = co_await RequestsAnswered();
  winScore_.Hold(answered ? trainings.GetTrainingMineHistory() : nullptr);
  panel_->SetActive(true);
  winScore_.Win().Open();
  winScore_.ScoreDeckDisp(winScore_.SelectedTab());
  co_await WhileShown();
}

Routine TrainingWindows::SeasonDisp(int seasonId) {
  DataManager::DmTraining().RequestGetSeasonTrainingRanking(seasonId);
  co_await RequestsAnswered();
  panel_->SetActive(true);
  winSeason_.Win().Open();
  winSeason_.SeasonListDisp(winSeason_.SelectedTab());
  co_await WhileShown();
}

void TrainingWindows::OnClickParty(CguiButtonCtrl& button) {
  if (!IsShown() || !winRank_.Win().FinishedOpen()) return;
  const Shared<TrainingRankingData::RankingOne> entry = winRank_.EntryOf(button);
  if (!entry) return;
  winParty_.Show(*entry);
  winParty_.Win().ForceOpen();
}

void TrainingWindows::ClearLists() {
  rewardList_.clear();
  rewards_.Show(0);
  winRank_.ClearList();
  winScore_.Clear();
  winSeason_.ClearList();
}

void TrainingWindows::UpdateItem(RewardRow& row, int index) {
  const Shared<TrainingStaticData::RewardData> tier = HasIndex(rewardList_, index) ? rewardList_[index] : nullptr;
  row.Txt_Num->SetText(tier ? std::to_string(tier->PointRangeUnder()) : "-");
  const std::vector<ItemInput> items = tier ? tier->rewardItemList : std::vector<ItemInput>{};
  for (std::size_t n = 0; n < row.slots.size(); ++n) {
    const bool shown = n < items.size();
    row.slots[n]->SetActive(shown);
    if (!shown) continue;
    row.slots[n]->At<IconItemCtrl>("Icon_Item").Setup(ItemData(items[n].itemId, items[n].num));
  }
}
