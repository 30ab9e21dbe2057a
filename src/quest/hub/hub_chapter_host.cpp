#include "quest/hub/hub_chapter_host.h"

#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "quest/hub/hub_panels.h"
#include "quest/panels/sel_chara_story_ctrl.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "quest/showings/chapter_change_effects.h"

namespace {

std::vector<int> IdsOf(const SelCharaStoryCtrl::CharaList& list) {
  std::vector<int> ids;
  ids.reserve(list.size());
  for (const Shared<CharaPackData>& chara : list) {
    if (chara) ids.push_back(chara->id);
  }
  return ids;
}

}  // namespace

Ref<Node> HubChapterHost::PointSelectPanel() const {
  return panels_.RootOf(quest_hub::HubPanelId::kMainStoryPointSelect);
}

IMapData* HubChapterHost::MainStoryMap() const { return panels_.MainStoryMapData(); }

std::vector<Ref<Node>> HubChapterHost::MapPoints() const {
  std::vector<Ref<Node>> points;
  const auto* map = static_cast<const SelMainStoryCtrl::GuiMapData*>(panels_.MainStoryMapData());
  if (!map) return points;
  // The filled points carry their map's id as their name.
  for (const int mapId : DataManager::DmQuest().GetPlayableMapIdList(state_.selectData->chapterId)) {
    const std::string name = std::to_string(mapId);
    const auto* point = FindWhere(map->mapPointList, [&name](const SelMainStoryCtrl::MapPoint& candidate) {
      return candidate.pointObj && candidate.pointObj->Name() == name;
    });
    points.push_back(point ? point->pointObj : nullptr);
  }
  return points;
}

void HubChapterHost::UpdateMainStoryMap(int chapterId, Category category, PointHandler pointHandler) {
  if (panels_.IsNotNullMainStoryObj()) state_.selMainStoryCtrl->UpdateMapdata(chapterId, category, pointHandler);
}

void HubChapterHost::ShowPointSelectCampaign(Category category, int chapterId) {
  if (panels_.IsNotNullMainStoryObj()) {
    state_.selMainStoryCtrl->GuiData()->pointSelect.UpdateCampaignInfoCategory(category, chapterId);
  }
}

Ref<CguiButtonCtrl> HubChapterHost::PointSelectDifficultButton() const {
  return panels_.IsNotNullMainStoryObj() ? state_.selMainStoryCtrl->GuiData()->pointSelect.Btn_Sel_Difficult : nullptr;
}
std::pair<Ref<Node>, Ref<Node>> HubChapterHost::PointSelectDifficultFaces() const {
  if (!panels_.IsNotNullMainStoryObj()) return {};
  const auto& pointSelect = state_.selMainStoryCtrl->GuiData()->pointSelect;
  return {pointSelect.Mode_Normal, pointSelect.Mode_Hard};
}
Ref<MarkLockCtrl> HubChapterHost::PointSelectDifficultLock() const {
  return panels_.IsNotNullMainStoryObj() ? state_.selMainStoryCtrl->GuiData()->pointSelect.markLock : nullptr;
}
Ref<CguiButtonCtrl> HubChapterHost::PointSelectChapterChangeButton() const {
  return panels_.IsNotNullMainStoryObj() ? state_.selMainStoryCtrl->GuiData()->pointSelect.Btn_ChapterChange : nullptr;
}
Ref<CguiButtonCtrl> HubChapterHost::PointSelectMissionButton() const {
  return panels_.IsNotNullMainStoryObj() ? state_.selMainStoryCtrl->GuiData()->pointSelect.Btn_Mission : nullptr;
}

void HubChapterHost::OpenChapterChangeWindow(Category category, int selectDifficultCount, int chapterId) {
  chapterWindow_.CategoryByOpenWindow = category;
  chapterWindow_.Setup(category, selectDifficultCount, chapterId);
}

void HubChapterHost::InitChapterWindow() {
  chapterWindow_.Init(QuestChapterChangeWindowCtrl::CreateWindowObject(),
                      {this, &HubChapterHost::OnQuestChapterChangeWindow});
}

bool HubChapterHost::OnQuestChapterChangeWindow(int index) {
  constexpr int kDecide = 1;
  if (index != kDecide) return true;
  const Shared<QuestStaticChapter> chapter = chapterWindow_.GetCurrentChapterData();
  if (!chapter) return true;
  state_.difficulty.selectDifficultCount = chapterWindow_.selectDifficultCount;
  showings_.Play(showings_.chapterChangeEffect,
                 showings_.ChapterChangeEffect(chapter, chapterWindow_.CategoryByOpenWindow));
  return true;
}

bool HubChapterHost::HasCharaStoryPanel() const { return panels_.IsNotNullCharaStoryObj(); }
int HubChapterHost::SelectCharaId() const {
  return panels_.IsNotNullCharaStoryObj() ? state_.selCharaStoryCtrl->SelectCharaId : 0;
}
void HubChapterHost::SetSelectCharaId(int charaId) {
  if (panels_.IsNotNullCharaStoryObj()) state_.selCharaStoryCtrl->SelectCharaId = charaId;
}
std::vector<int> HubChapterHost::DispCharaIds() const {
  // Without the empty packs that fill the grid's last row: they are nobody to step to or to show.
  return panels_.IsNotNullCharaStoryObj() ? IdsOf(state_.selCharaStoryCtrl->OriginalDispCharaPackList())
                                          : std::vector<int>{};
}
std::vector<int> HubChapterHost::HaveCharaIds() const {
  return panels_.IsNotNullCharaStoryObj() ? IdsOf(state_.selCharaStoryCtrl->HaveCharaPackList()) : std::vector<int>{};
}

void HubChapterHost::RefreshCharaStoryList() {
  if (panels_.IsNotNullCharaStoryObj() && state_.selCharaStoryCtrl->GuiData()) {
    state_.selCharaStoryCtrl->GuiData()->charaSelect.ScrollView->Refresh();
  }
}
