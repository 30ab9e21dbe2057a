#include "ui/item_windows/reward_list_window_ctrl.h"

#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/quest/data_manager_quest.h"
#include "engine/templates/resources.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"

REGISTER_COMPONENT(RewardListWindowCtrl);

RewardListWindowCtrl& CanvasManager::HdlEventCoopWindowCtrl() {
  return Windows().Get(WindowId::EventCoop, &RewardListWindowCtrl::Init);
}

void RewardListWindowCtrl::Init() {
  baseObj_ = Resources::Instantiate("SceneEvent/GUI/Prefab/GUI_Event_Multi_Window", GetNode());
  success_ = baseObj_->At("Window_HardQuest_Success");
  success_->SetActive(false);
  for (const std::string_view button : {"Window/BtnClose", "Window/ButtonC"}) {
    success_->At<CguiButtonCtrl>(button).AddOnClickListener({this, &RewardListWindowCtrl::OnClickButton});
  }
  rows_.Attach(baseObj_->At("Window_GetItem/Base/Window/List/ScrollView"), {this, &RewardListWindowCtrl::ShowReward});
}

void RewardListWindowCtrl::Open(int mapId) {
  MapId = mapId;
  const CoopData::MapInfo& map = *DataManager::DmEvent().LastCoopInfo->MapInfoMap.at(mapId);
  totalPoint_ = map.TotalPoint;
  conditions_ = map.MapRewardConditionalDataList();
  SortByDescending(conditions_, [](const Shared<CoopConditionData>& each) { return each->AchievementCondition; });
  rows_.Show(Count(conditions_));

  auto& window = baseObj_->At<CguiOpenWindowCtrl>("Window_GetItem");
  const std::string& name = DataManager::DmQuest().QuestStaticData->mapDataMap.at(mapId)->mapName;
  window.Setup("＜" + name + "＞ 報酬一覧", std::nullopt, PresetType::CLOSE, true);
  window.Open();
}

void RewardListWindowCtrl::ShowReward(ListBar& row, int index) const {
  const CoopConditionData& condition = *conditions_.at(index);
  Node& bar = row.baseObj->At("BaseImage");
  bar.At<IconItemCtrl>("Icon_Item")
      .Setup(ItemData(condition.AchievementItem.itemId, condition.AchievementItem.num), {.useInfo = true});
  bar.At("Mark_Clear").SetActive(totalPoint_ >= condition.AchievementCondition);
  bar.At<CguiTextCtrl>("Txt_Num").SetText(std::to_string(condition.AchievementCondition));
}

void RewardListWindowCtrl::OpenNotice(std::string_view window) const {
  auto& notice = baseObj_->At<CguiOpenWindowCtrl>(window);
  notice.Setup(std::nullopt, std::nullopt, PresetType::CLOSE, true);
  notice.Open();
}

void RewardListWindowCtrl::OpenAchievementAndClear() const {
  if (success_->IsActive()) return;
  SoundManager::Play("prd_se_selector_blockquest_cracker");
  success_->SetActive(true);
  success_->At<CguiAECtrl>("AEImage").PlayStartThenLoop();
}

void RewardListWindowCtrl::OnClickButton() const {
  success_->At<CguiAECtrl>("AEImage").PlayAnimation(CguiAECtrl::AmimeType::END,
                                                    {this, [this] { success_->SetActive(false); }});
}
