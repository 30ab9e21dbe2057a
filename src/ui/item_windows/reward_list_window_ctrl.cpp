/*
 * Runs the reward list and the hard quest result windows of a co-op map. Init creates the views
 * and ties the grid to ShowReward; Open then takes the map's points and conditions into members,
 * which the grid callback reads row by row.
 */
#include "ui/item_windows/reward_list_window_ctrl.h"

#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/quest/data_manager_quest.h"
#include "engine/templates/resources.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"

REGISTER_COMPONENT(RewardListWindowCtrl);

RewardListWindowCtrl& CanvasManager::HdlEventCoopWindowCtrl() {
  return Windows().Get(WindowId::EventCoop, &RewardListWindowCtrl::Init);
}

void RewardListWindowCtrl::Init() {
  gui_.emplace(Resources::Instantiate(WindowsView::kPlaces[0].templatePath, GetNode()));
  gui_->Window_HardQuest_Success->SetActive(false);
  // Both buttons of the success window share one handler, so either of them dismisses it.
  for (const Ref<CguiButtonCtrl>& button : {gui_->BtnClose, gui_->ButtonC})
    button->AddOnClickListener({this, &RewardListWindowCtrl::OnClickButton});
  rows_.Attach(*gui_->ScrollView, {this, &RewardListWindowCtrl::ShowReward});
}

void RewardListWindowCtrl::Open(int mapId) {
  MapId = mapId;
  // The map id must exist in the last co-op info and, further down, in the quest data; both are
  // looked up without a fallback.
  const CoopData::MapInfo& map = *DataManager::DmEvent().LastCoopInfo->MapInfoMap.at(mapId);
  totalPoint_ = map.TotalPoint;
  conditions_ = map.MapRewardConditionalDataList();
  // Sorted before the grid is shown, because ShowReward uses the row index directly as an index
  // into this list.
  SortByDescending(conditions_, [](const Shared<CoopConditionData>& each) { return each->AchievementCondition; });
  rows_.Show(Count(conditions_));

  CguiOpenWindowCtrl& window = *gui_->Window_GetItem;
  const std::string& name = DataManager::DmQuest().QuestStaticData->mapDataMap.at(mapId)->mapName;
  window.Setup("＜" + name + "＞ 報酬一覧", std::nullopt, PresetType::CLOSE, true);
  window.Open();
}

void RewardListWindowCtrl::ShowReward(ListBar& row, int index) const {
  const CoopConditionData& condition = *conditions_.at(index);
  row.Icon_Item->Setup(ItemData(condition.AchievementItem.itemId, condition.AchievementItem.num), {.useInfo = true});
  // Reaching the threshold exactly is enough: with 500 points, the rows for 500 and 100 are marked
  // and the row for 1000 is not.
  row.Mark_Clear->SetActive(totalPoint_ >= condition.AchievementCondition);
  row.Txt_Num->SetText(std::to_string(condition.AchievementCondition));
}

void RewardListWindowCtrl::OpenNotice(CguiOpenWindowCtrl& notice) {
  notice.Setup(std::nullopt, std::nullopt, PresetType::CLOSE, true);
  notice.Open();
}

void RewardListWindowCtrl::OpenAchievementAndClear() const {
  // While the success window is up, a repeated call must not restart its sound and animation.
  if (gui_->Window_HardQuest_Success->IsActive()) return;
  SoundManager::Play("prd_se_selector_blockquest_cracker");
  gui_->Window_HardQuest_Success->SetActive(true);
  gui_->AEImage->PlayStartThenLoop();
}

void RewardListWindowCtrl::OnClickButton() const {
  // The window is hidden only once the END animation is done. Until then it still counts as
  // active, so OpenAchievementAndClear does nothing.
  gui_->AEImage->PlayAnimation(CguiAECtrl::AmimeType::END,
                               {this, [this] { gui_->Window_HardQuest_Success->SetActive(false); }});
}
