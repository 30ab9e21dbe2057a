#include "quest/panels/sel_main_story_ctrl.h"

#include "data/data_manager.h"
#include "data/mission/data_manager_mission.h"
#include "data/quest/data_manager_quest.h"
#include "engine/base/error.h"

REGISTER_COMPONENT(SelMainStoryCtrl);

namespace {

DataManagerQuest& Quests() { return DataManager::DmQuest(); }

bool HasPlayableMap(int chapterId) { return !Quests().GetPlayableMapIdList(chapterId).empty(); }

}  // namespace

void SelMainStoryCtrl::ItemInfoIcon::SetItemInfo(bool isGet, const std::string& text) const {
  Txt_Episodes->GetNode().SetActive(!isGet);
  if (!isGet) Txt_Episodes->SetText(text);
  Mark_Get->SetActive(isGet);
}

void SelMainStoryCtrl::ItemInfoIcon::SetEmptyStr() const {
  if (const Ref<CguiTextCtrl> rest = Txt_Episodes->GetNode().Find<CguiTextCtrl>("Txt_Ato")) rest->SetText("");
}

SelMainStoryCtrl::GuiPointSelect::GuiPointSelect(Node& root) : View(root) {
  baseObj->SetActive(false);
  Mission_New->SetActive(false);
  Mark_Hard->SetActive(false);
  for (const ChapterInfo& info : chapterInfoList) {
    for (const ItemInfoIcon& icon : info.itemInfoIcons) icon.baseObj->SetActive(false);
  }
}

void SelMainStoryCtrl::GuiPointSelect::UpdateCampaignInfoCategory(QuestUtil::Category category, int chapterId) {
  campaignInfo.DispCampaign(QuestUtil::GetCampaignMessageList(category, chapterId),
                            QuestUtil::GetCampaignTimeList(category, chapterId));
}

void SelMainStoryCtrl::GuiPointSelect::ResetCampaignInfoCategory() { campaignInfo.ResetCampaign(); }

void SelMainStoryCtrl::Init(InitParam init, SetupParam setup) {
  initParam = std::move(init);
  GuiData_.emplace(*initParam.prefabPath);
  if (initParam.selectObjsCB) initParam.selectObjsCB();
  setupParam = setup;
  TouchMoving_ = false;
}

void SelMainStoryCtrl::Setup(SetupParam setup) {
  setupParam = setup;
  TouchMoving_ = false;
}

void SelMainStoryCtrl::UpdatePointSelect(int chapterId) {
  if (!GuiData_) return;
  GuiPointSelect& gui = GuiData_->pointSelect;
  for (const ChapterInfo& info : gui.chapterInfoList) info.baseObj->SetActive(false);
  if (const Shared<QuestStaticChapter> chapter = ValueOr(Quests().QuestStaticData->chapterDataMap, chapterId)) {
    const MainStoryRules::ChapterTitle title = MainStoryRules::ChapterTitleOf(*chapter);
    if (HasIndex(gui.chapterInfoList, title.panel)) {
      const ChapterInfo& info = gui.chapterInfoList.at(title.panel);
      info.baseObj->SetActive(true);
      info.Txt_ChapterName->SetText(title.text);
      info.Txt_Info->SetText(chapter->chapterTitle);
    }
  }
  if (initParam.reqRewardsCB) initParam.reqRewardsCB();
}

void SelMainStoryCtrl::UpdateMission() {
  if (!GuiData_) return;
  const GuiPointSelect& gui = GuiData_->pointSelect;
  const int count = DataManager::DmMission().GetUserClearMissionNum();
  gui.Txt_Mission_Num->GetNode().Parent()->Parent()->SetActive(count > 0);
  gui.Txt_Mission_Num->SetText(std::to_string(count));
}

void SelMainStoryCtrl::UpdateMapButtonLR(int chapterId) {
  if (!GuiData_) return;
  GuiData_->pointSelect.Btn_Yaji_Left->GetNode().SetActive(HasPlayableMap(chapterId - 1));
  GuiData_->pointSelect.Btn_Yaji_Right->GetNode().SetActive(HasPlayableMap(chapterId + 1));
}

QuestUtil::SelectData& SelMainStoryCtrl::Selection() const {
  QuestUtil::SelectData* selection = initParam.getSelectDataCB();
  if (!selection) throw Error("The main story's panel has no selection");
  return *selection;
}
