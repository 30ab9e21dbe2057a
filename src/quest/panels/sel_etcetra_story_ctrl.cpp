/*
 * Shows the playable maps of the selected chapter as cards and reports the tapped one to the hub.
 * UpdateDecoration settles the chapter, hides the old cards and resizes the scroll; the row
 * callback then fills the cards. The selection is shared with the hub: this panel may write its
 * chapter, and a tap writes its map. Cards and playable ids are matched by index, so both row
 * filling and taps depend on the same order.
 */
#include "quest/panels/sel_etcetra_story_ctrl.h"

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "engine/templates/resources.h"
#include "quest/panels/map_tile_rules.h"

REGISTER_COMPONENT(SelEtcetraStoryCtrl);

namespace {

using QuestUtil::Category;

DataManagerQuest& Quests() { return DataManager::DmQuest(); }

}  // namespace

void EtcetraStoryMapSelect::UpdateCampaignInfoCategory(int chapterId) {
  campaignInfo.DispCampaignOf(Category::ETCETERA, chapterId);
}

void EtcetraStoryMapSelect::ResetCampaignInfoCategory() { campaignInfo.ResetCampaign(); }

void SelEtcetraStoryCtrl::UpdateDecoration() {
  if (!GuiData_) return;
  MapSelect& gui = GuiData_->mapSelect;
  gui.baseObj->SetActive(true);
  // Row updates only ever switch cards on, so a card without a map stays hidden because of this
  // pass.
  for (const MapSelectParts& card : mapSelectPartsList) card.baseObj->SetActive(false);
  QuestUtil::SelectData& selection = Selection();
  // A chapter id of 0 means none is chosen yet; the chapter of the category's first playable map
  // is then stored in the selection. With nothing playable it stays 0.
  if (selection.chapterId == 0) {
    const std::vector<int> playable = Quests().GetPlayableMapIdList(selection.questCategory);
    const Shared<QuestStaticMap> first =
        playable.empty() ? nullptr : ValueOr(Quests().QuestStaticData->mapDataMap, playable.front());
    if (first) selection.chapterId = first->chapterId;
  }
  const Shared<QuestStaticChapter> chapter = ValueOr(Quests().QuestStaticData->chapterDataMap, selection.chapterId);
  // Rows are counted from all of the chapter's maps, playable or not. An unknown chapter counts as
  // 0 maps and still gets one row.
  gui.ScrollView->Resize(MapTileRules::GridRows(chapter ? Count(chapter->mapDataList) : 0), 0);
}

void SelEtcetraStoryCtrl::OnUpdateMapSelect(int index, Node& /*row*/) {
  const std::vector<int> playable = Quests().GetPlayableMapIdList(Selection().chapterId);
  for (int column = 0; column < MapSelect::SCROLL_ITEM_COLUMN_MAX; ++column) {
    // With two columns, row 1 covers places 2 and 3 in both the card list and the playable list.
    const int i = index * MapSelect::SCROLL_ITEM_COLUMN_MAX + column;
    if (!HasIndex(mapSelectPartsList, i) || !HasIndex(playable, i)) continue;
    const Shared<QuestStaticMap> found = ValueOr(Quests().QuestStaticData->mapDataMap, playable.at(i));
    if (!found) continue;
    const QuestStaticMap& map = *found;
    const MapSelectParts& card = mapSelectPartsList.at(i);
    card.baseObj->SetActive(true);
    card.baseObj->SetName(std::to_string(map.mapId));
    card.button->SetActEnable(true);
    card.Mark_Lock->SetActive(false);
    ShowCardTitle(card, map, *Quests().QuestDynamicData);
    card.EventTerm->SetActive(!map.IsInfiniteEndTime());
    card.Num_Term01->SetText(TimeManager::MakeTimeResidueText(TimeManager::Now(), map.HighEndTimeByGroup, false, true));
  }
}

void SelEtcetraStoryCtrl::OnClickMapButton(CguiButtonCtrl& button) {
  // The card's place in the list is also the map's place among the playable ids. A button that
  // belongs to no card gives -1, which is no valid index, and the tap is ignored.
  const int i = CardOf(button);
  const std::vector<int> playable = Quests().GetPlayableMapIdList(Selection().chapterId);
  if (!HasIndex(playable, i)) return;
  Selection().mapId = playable.at(i);
  if (initParam.reqNextSequenceCB) initParam.reqNextSequenceCB();
}
