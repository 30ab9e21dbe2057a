#include "pvp/training/training_windows.h"

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/base/waits.h"

TrainingWindows::RewardRow::RewardRow(Node& row)
    : button(row.Require<CguiButtonCtrl>()), Txt_Num(row.At<CguiTextCtrl>("BaseImage/Txt_Num")) {
  for (int n = 1;; ++n) {
    const Ref<Node> slot = row.Find(fmt::format("BaseImage/Icon_Item{:02}", n));
    if (!slot) break;
    slots.push_back(slot);
  }
}

TrainingWindows::TrainingWindows() : winItem_(panel_->At<CguiOpenWindowCtrl>("Window_GetItem")) {
  rewards_.onCreate = Unowned([](RewardRow& row) { row.button->SetActEnable(false, false, true); });
  rewards_.Attach(panel_->At("Window_GetItem/Base/Window/ScrollView"), {this, &TrainingWindows::UpdateItem});
  winItem_->Setup("獎勵一覽", "", std::nullopt, true);
}

bool TrainingWindows::IsShown() const { return panel_->IsActive(); }

void TrainingWindows::ForceClose() {
  winItem_->ForceClose();
  panel_->SetActive(false);
}

Routine TrainingWindows::ItemDisp(std::vector<Shared<TrainingStaticData::RewardData>> tiers) {
  rewardList_ = std::move(tiers);
  panel_->SetActive(true);
  winItem_->Open();
  rewards_.Show(Count(rewardList_));
  co_await NextFrame();
  co_await Until([this] { return winItem_->FinishedClose(); });
  panel_->SetActive(false);
}

void TrainingWindows::ClearLists() {
  rewardList_.clear();
  rewards_.Show(0);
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
