/*
 * Builds the friends' grid and keeps two groups for it: owned friends whose story map is playable,
 * and friends not yet owned. Init builds the view, then Setup collects the owned list and
 * registers it with the shared sort window. That window hands a sorted list back to Decide, which
 * pads it, orders the second group and resizes the scroll. The row callbacks then draw from those
 * lists, and a tap on an icon looks up the friend's map and passes it to the hub.
 */
#include "quest/panels/sel_chara_story_ctrl.h"

#include "data/chara/chara_util.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "quest/panels/chara_story_rules.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/lists/chara_list_rows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"

REGISTER_COMPONENT(SelCharaStoryCtrl);

namespace {

using QuestUtil::Category;
using RegisterType = SortFilterDefine::RegisterType;

constexpr std::string_view kIconButton = "SceneCharaEdit/GUI/Prefab/CharaGrow_Btn_CharaSelect";
constexpr float kHeadingParkX = -1000;
constexpr float kHeadingParkY = 84;

DataManagerQuest& Quests() { return DataManager::DmQuest(); }

}  // namespace

void SelCharaStoryCtrl::CharaSelect::UpdateCampaignInfoCategory(Category category, int chapterId) {
  campaignInfo.DispCampaignOf(category, chapterId);
}

void SelCharaStoryCtrl::CharaSelect::ResetCampaignInfoCategory() { campaignInfo.ResetCampaign(); }

// Static, so it works without a built panel and reads the player's data afresh instead of the
// panel's lists. A friend passes when owned or when found in the not-owned list; PlayableMaps gets
// that test along with the playable ids of the character category.
std::vector<Shared<QuestStaticMap>> SelCharaStoryCtrl::GetPlayableMapDataList() {
  const DataManagerChara& charas = DataManager::DmChara();
  const std::vector<Shared<CharaStaticData>> shownNotOwned =
      CharaUtil::CreateNotHaveCharaStaticDataList(ValuesOf(charas.GetUserCharaMap()));
  const auto shown = [&charas, &shownNotOwned](int charaId) {
    return charas.GetUserCharaData(charaId) ||
           std::ranges::any_of(shownNotOwned, [charaId](const auto& chara) { return chara->GetId() == charaId; });
  };
  return CharaStoryRules::PlayableMaps(Quests().QuestStaticData->mapDataList,
                                       Quests().GetPlayableMapIdList(Category::CHARA), shown);
}

// The view has to exist before Setup runs: without GuiData_ the sort window is not registered and
// the heading and scroll are left alone.
void SelCharaStoryCtrl::Init(InitParam init, SetupParam setup) {
  initParam = std::move(init);
  HaveCharaPackList_.clear();
  DispCharaPackList_.clear();
  CreateGUI();
  Setup(setup);
}

// The owned list is filled first because the sort window's callback serves it as the list to sort.
void SelCharaStoryCtrl::Setup(SetupParam setup) {
  setupParam = setup;
  SetupCharaPackList();
  SetupCharaQuestSortWindow();
}

void SelCharaStoryCtrl::CreateGUI() {
  GuiData_.emplace(*initParam.prefabPath);
  CharaSelect& gui = GuiData_->charaSelect;
  gui.ScrollView->InitForce();
  gui.ScrollView->onStartItem.Add({this, &SelCharaStoryCtrl::OnStartCharaTop});
  gui.ScrollView->onUpdateItem.Add({this, &SelCharaStoryCtrl::OnUpdateCharaTop});
  gui.ScrollView->Setup(10, 0);
  if (initParam.selectObjsCB) initParam.selectObjsCB();
}

// Goes from playable map to friend, so an owned friend without a playable map is left out. Map ids
// missing from the table are skipped. The displayed list starts as a plain copy, in the order of
// the playable ids, until Decide replaces it.
void SelCharaStoryCtrl::SetupCharaPackList() {
  const DataManagerChara& charas = DataManager::DmChara();
  HaveCharaPackList_.clear();
  for (const int mapId : Quests().GetPlayableMapIdList(Category::CHARA)) {
    const Shared<QuestStaticMap> map = ValueOr(Quests().QuestStaticData->mapDataMap, mapId);
    if (!map) continue;
    if (Shared<CharaPackData> owned = charas.GetUserCharaData(map->questCharaId())) HaveCharaPackList_.push_back(owned);
  }
  DispCharaPackList_ = HaveCharaPackList_;
  OriginalDispCharaPackList_ = HaveCharaPackList_;
  notHaveCharaStaticDataList = CharaUtil::CreateNotHaveCharaStaticDataList(HaveCharaPackList_);
  if (!GuiData_) return;
  const Ref<Node>& heading = GuiData_->charaSelect.Txt_CharaSelect;
  // With nobody left to meet, the heading has nothing below it and stays hidden.
  heading->SetActive(!notHaveCharaStaticDataList.empty());
  CharaUtil::SetupRectTransformOutScreenRange(*heading, kHeadingParkX, kHeadingParkY);
  GuiData_->charaSelect.ScrollView->Refresh();
}

void SelCharaStoryCtrl::SetupCharaQuestSortWindow() {
  if (!GuiData_) return;
  const CharaSelect& gui = GuiData_->charaSelect;
  CanvasManager::HdlOpenWindowSortFilter().Register(
      {.registerType = RegisterType::CHARA_QUEST_TOP,
       .filterButton = gui.Btn_FilterOnOff,
       .sortButton = gui.Btn_Sort,
       .sortUdButton = gui.Btn_SortUpDown,
       .funcGetTargetBaseList = {this, [this] { return SortTarget{.charaList = HaveCharaPackList_}; }},
       .funcDisideTarget = {this, &SelCharaStoryCtrl::Decide}},
      true);
}

void SelCharaStoryCtrl::Decide(const SortTarget& sorted) {
  DispCharaPackList_ = OrEmpty(sorted.charaList);
  // Saved before the padding, so this list holds real friends only. The loop below also measures
  // against it, which keeps its target fixed while the displayed list grows.
  OriginalDispCharaPackList_ = DispCharaPackList_;
  while (Count(DispCharaPackList_) < CharaStoryRules::FilledCount(Count(OriginalDispCharaPackList_))) {
    // Invalid entries fill the places after the last owned friend, so code that reads
    // DispCharaPackList_ must expect them.
    DispCharaPackList_.push_back(CharaPackData::MakeInvalid());
  }
  sortType = sorted.sortType;
  // Rebuilt from the owned list before sorting, so the order never builds on that of an earlier
  // sort.
  notHaveCharaStaticDataList = CharaUtil::CreateNotHaveCharaStaticDataList(HaveCharaPackList_);
  CharaUtil::SortCharaStaticData(notHaveCharaStaticDataList, RegisterType::CHARA_QUEST_TOP);
  ResizeList();
}

void SelCharaStoryCtrl::ResizeList() {
  if (!GuiData_) return;
  // The row count covers both groups and takes the padded size of the first, so the padding must
  // be done before this call.
  GuiData_->charaSelect.ScrollView->Resize(
      CharaStoryRules::GridRows(Count(DispCharaPackList_), Count(notHaveCharaStaticDataList)), 0);
}

void SelCharaStoryCtrl::OnStartCharaTop(int /*index*/, Node& row) {
  charaRows_.Start(row, kIconButton, CharaStoryRules::kColumns,
                   {this, [this](const Shared<CharaPackData>& chara) { OnClickCharaQuestTopButton(chara->id); }});
}

void SelCharaStoryCtrl::OnUpdateCharaTop(int index, Node& row) {
  CharaUtil::OnUpdateChara(index, row, charaRows_, DispCharaPackList_, notHaveCharaStaticDataList, sortType,
                           GuiData_->charaSelect.Txt_CharaSelect, true);
}

// Taps during an animation are dropped before anything changes. Otherwise the choice is stored and
// the page hidden first, so the hub's callback already finds SelectCharaId set.
void SelCharaStoryCtrl::OnClickCharaQuestTopButton(int charaId) {
  if (initParam.isPlayingAnimCB && initParam.isPlayingAnimCB()) return;
  SelectCharaId = charaId;
  GuiData_->charaSelect.baseObj->SetActive(false);
  // A friend without a story leaves the hub on its empty page, as the game always has.
  const Shared<QuestStaticMap> map = CharaStoryRules::StoryMapOf(Quests().QuestStaticData->mapDataList, charaId);
  if (map && initParam.reqNextSequenceCB) initParam.reqNextSequenceCB(map);
}
