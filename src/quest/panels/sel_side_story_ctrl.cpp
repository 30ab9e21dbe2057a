/*
 * Shows the maps of the selected side-story chapter as rows of tiles and handles taps on them.
 * UpdateDecoration hides the tiles and sets row count, title, arrows and tint; OnUpdateMapSelect
 * then fills one row at a time. Tapping an open tile or an arrow writes to the shared selection
 * before a callback is run, so whoever handles it finds the new choice in place.
 */
#include "quest/panels/sel_side_story_ctrl.h"

#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "engine/templates/resources.h"
#include "quest/panels/map_tile_rules.h"
#include "quest/panels/side_story_rules.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/shell/canvas_manager.h"

REGISTER_COMPONENT(SelSideStoryCtrl);

namespace {

using QuestUtil::Category;

DataManagerQuest& Quests() { return DataManager::DmQuest(); }

bool HasPlayableMap(int chapterId) { return !Quests().GetPlayableMapIdList(chapterId).empty(); }

}  // namespace

void SideStoryMapSelect::UpdateCampaignInfoCategory(int chapterId) {
  campaignInfo.DispCampaignOf(Category::SIDE_STORY, chapterId);
}

void SideStoryMapSelect::ResetCampaignInfoCategory() { campaignInfo.ResetCampaign(); }

void SelSideStoryCtrl::BindButtons(MapSelect& gui) {
  gui.Btn_Yaji_Left->AddOnClickListener({this, &SelSideStoryCtrl::OnClickMapButtonLR});
  gui.Btn_Yaji_Right->AddOnClickListener({this, &SelSideStoryCtrl::OnClickMapButtonLR});
}

void SelSideStoryCtrl::UpdateDecoration() {
  if (!GuiData_) return;
  MapSelect& gui = GuiData_->mapSelect;
  gui.baseObj->SetActive(true);
  // A shorter chapter may not use every tile, so all are hidden here and OnUpdateMapSelect shows
  // those it fills.
  for (const MapSelectParts& tile : mapSelectPartsList) tile.baseObj->SetActive(false);
  const int chapterId = Selection().chapterId;
  const Shared<QuestStaticChapter> chapter = ValueOr(Quests().QuestStaticData->chapterDataMap, chapterId);
  // An unknown chapter yields a count of 0 and, below, an empty title.
  gui.ScrollView->Resize(MapTileRules::GridRows(chapter ? Count(chapter->mapDataList) : 0), 0);
  gui.Chapter->SetText(chapter ? chapter->chapterName : "");
  UpdateMapButtonLR(chapterId);
  const Color tint = gui.Bg_Img_All->GetGameObjectById(SideStoryRules::TintOf(chapterId));
  for (const Ref<ui::Image>& image : gui.Bg_Img_All_List) image->SetColor(tint);
}

void SelSideStoryCtrl::OnUpdateMapSelect(int index, Node& /*row*/) {
  const QuestUtil::SelectData& selection = Selection();
  const Shared<QuestStaticChapter> chapter = ValueOr(Quests().QuestStaticData->chapterDataMap, selection.chapterId);
  if (!chapter) return;
  const std::vector<int> playable = Quests().GetPlayableMapIdList(selection.chapterId);
  const std::vector<Shared<QuestStaticMap>> maps = MapTileRules::MapsById(*chapter);
  for (int column = 0; column < MapSelect::SCROLL_ITEM_COLUMN_MAX; ++column) {
    // Tiles are numbered row by row: if a row held 3, column 1 of row 2 would be tile 7. Numbers
    // past the last map are skipped, which leaves the end of the last row hidden.
    const int t = column + index * MapSelect::SCROLL_ITEM_COLUMN_MAX;
    if (!HasIndex(mapSelectPartsList, t) || !HasIndex(maps, t)) continue;
    const MapSelectParts& tile = mapSelectPartsList.at(t);
    const QuestStaticMap& map = *maps.at(t);
    // Openness goes by position, so the playable list has to run in the same order as the maps
    // sorted here.
    const bool open = SideStoryRules::IsTileOpen(t, playable);
    tile.baseObj->SetActive(true);
    tile.button->SetActEnable(open, true);
    ShowCardTitle(tile, map, *Quests().QuestDynamicData);
    tile.Mark_NowChapter->SetActive(selection.mapId == map.mapId);
    tile.Mark_Lock->SetActive(!open);
    // Written for open tiles too, where the lock is hidden; OnClickMapButton reads the text back
    // for its window.
    tile.Mark_Lock->SetText(SideStoryRules::LockTextOf(map, *Quests().QuestStaticData));
  }
}

void SelSideStoryCtrl::OnClickMapButton(CguiButtonCtrl& button) {
  const int t = CardOf(button);
  const std::vector<int> playable = Quests().GetPlayableMapIdList(Selection().chapterId);
  if (SideStoryRules::IsTileOpen(t, playable)) {
    // IsTileOpen must hold only for positions inside the playable list, since at() throws
    // otherwise.
    Selection().mapId = playable.at(t);
    if (initParam.reqNextSequenceCB) initParam.reqNextSequenceCB();
    return;
  }
  // A negative number stands for no tile, and at() below could not take it.
  if (t < 0) return;
  CanvasManager::HdlCmnReleaseConditionWindowCtrl().Open(
      "解放條件", {{.text = mapSelectPartsList.at(t).Mark_Lock->GetText(), .enableClear = false}});
}

void SelSideStoryCtrl::OnClickMapButtonLR(CguiButtonCtrl& button) {
  MapSelect& gui = GuiData_->mapSelect;
  // Taps during the chapter-change animation are dropped; otherwise quick taps would step several
  // chapters.
  if (gui.BrisaQuest_ChapterChange->ExIsPlaying()) return;
  QuestUtil::SelectData& selection = Selection();
  const int step = &button == gui.Btn_Yaji_Left.Get() ? -1 : 1;
  const int chapterId = SideStoryRules::StepChapter(selection.chapterId, step, HasPlayableMap);
  // Map and chapter are changed together, so the selected map belongs to the new chapter when the
  // callback runs.
  selection.mapId = MapTileRules::LastPlayableMapId(Quests().GetPlayableMapIdList(chapterId));
  selection.chapterId = chapterId;
  UpdateMapButtonLR(chapterId);
  // This callback comes from setupParam, while choosing a tile uses the one in initParam.
  if (setupParam.reqNextSequenceCB) setupParam.reqNextSequenceCB();
}

// Requires the GUI to exist; UpdateDecoration tests for it before calling.
void SelSideStoryCtrl::UpdateMapButtonLR(int chapterId) {
  MapSelect& gui = GuiData_->mapSelect;
  gui.Btn_Yaji_Left->GetNode().SetActive(HasPlayableMap(chapterId - 1));
  gui.Btn_Yaji_Right->GetNode().SetActive(HasPlayableMap(chapterId + 1));
}
