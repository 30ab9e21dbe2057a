/*
 * Keeps the quest hub's chapter select in step with the current selection and handles the taps
 * that change it. The shared state is state_.selectData: the Update methods read its category,
 * chapter and map to set the figure, texts, location and arrows, while the click handlers write a
 * new place into it and mostly ask the hub for the next sequence. Events can take over names,
 * comments and locations through Events(). The main story and friend panels may be absent, so they
 * are reached through PointSelect and Friends, whose null result each caller checks.
 */
#include "quest/chapters/chapter_select_ctrl.h"

#include "core/sound/sound_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/item_def.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_mission_args.h"
#include "quest/chapters/quest_list_rules.h"
#include "quest/hub/hub_chapter_host.h"
#include "quest/hub/hub_flow.h"
#include "quest/hub/hub_panels.h"
#include "quest/panels/sel_chara_story_ctrl.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "quest/top/quest_event_entries.h"
#include "render/chara/face_pack_data.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/chara/chara_window_ctrl.h"

namespace {

using Category = QuestStaticChapter::Category;

DataManagerQuest& Quests() { return DataManager::DmQuest(); }
const QuestStaticData& Tree() { return *Quests().QuestStaticData; }

// Map points are named after their map's id, so a tapped node tells which map it stands for.
int IdOfName(const Node& node) { return QuestListRules::IdOfName(node.Name()); }

// The ids of a list of friends. The chapter select takes the list as sorted and filtered, without the empty packs that
// fill the grid's last row: they are nobody to step to or to show.
std::vector<int> IdsOf(const SelCharaStoryCtrl::CharaList& list) {
  std::vector<int> ids;
  ids.reserve(list.size());
  for (const Shared<CharaPackData>& chara : list) {
    if (chara) ids.push_back(chara->id);
  }
  return ids;
}

// Visibility and touch change together, so a hidden arrow is disabled too. A missing button is
// skipped.
void Show(const Ref<CguiButtonCtrl>& button, bool shown) {
  if (!button) return;
  button->GetNode().SetActive(shown);
  button->SetActEnable(shown, shown);
}

}  // namespace

// Blanks the texts and hides the parts that wait for a selection, so the template's contents do
// not show before the first update. Both arrows share one handler, which tells them apart by
// address.
ChapterSelectCtrl::ChapterSelectCtrl(QuestHubState& state, ChapterSelect& chapterSelect, LocationInfo& locationInfo,
                                     SideStory& sideStory, HubPanels& panels, HubChapterHost& chapterWindow,
                                     HubFlow& flow)
    : difficulty(state.difficulty),
      state_(state),
      chapterSelect_(chapterSelect),
      locationInfo_(locationInfo),
      sideStory_(sideStory),
      panels_(panels),
      chapterWindow_(chapterWindow),
      flow_(flow) {
  for (const ChapterSelect::Parts& part : chapterSelect_.parts) {
    part.Txt_Serif->SetText("");
    part.Txt_CharaName->SetText("");
  }
  for (const LocationInfo::Location& location : locationInfo_.location) location.Txt_Location->SetText("");
  locationInfo_.Txt_CharaName->GetNode().SetActive(false);
  sideStory_.Txt_Title->SetText("");
  sideStory_.Txt_Info->SetText("");
  chapterSelect_.Btn_Mission->GetNode().SetActive(false);
  chapterSelect_.Mark_New->SetActive(false);
  chapterSelect_.Btn_Yaji_Left->AddOnClickListener({this, &ChapterSelectCtrl::OnClickButtonLR});
  chapterSelect_.Btn_Yaji_Right->AddOnClickListener({this, &ChapterSelectCtrl::OnClickButtonLR});
  locationInfo_.Btn_MoreInfo->AddOnClickListener({this, &ChapterSelectCtrl::OnClickButtonLocation});
}

// The figure is set up even while an event's box hides it; only its node is switched off. A null
// texture, one not made yet, is skipped.
void ChapterSelectCtrl::SetChara(RenderTextureChara* texture, int charaId, int layer, const std::string& body,
                                 const std::string& face, const StoryLines::RenderTextureTransform& place) const {
  if (!texture) return;
  texture->GetNode().SetActive(!Events().Boxes().hidesChara);
  texture->postion = {place.position[0], place.position[1]};
  texture->rotation = {place.rotation[0], place.rotation[1], place.rotation[2]};
  texture->fieldOfView = place.fov;
  texture->SetupFace(charaId, layer, RenderTextureChara::StrBodyMotionId2CharaModionDefineActKey(body),
                     FacePackData::Id2PackData(face), 0, false, true, nullptr, false);
}

// Shows the figure, name and attribute of a quest group, then its comment. The id leads to one of
// three cases: a playable character, no character at all (0), or a character known only by an NPC
// name. An unknown group returns early and leaves the display as it was.
void ChapterSelectCtrl::UpdateChapterChara(int groupQuestId) {
  const auto group = ValueOr(Tree().groupDataMap, groupQuestId);
  if (!group) return;
  const QuestUtil::SelectData& selection = *state_.selectData;
  const bool visible = !Events().Boxes().hidesChara;
  const auto* first = FindWhere(group->CharaList, [](const auto& chara) { return chara.DispNum == 1; });
  const auto* second = FindWhere(group->CharaList, [](const auto& chara) { return chara.DispNum == 2; });
  // The group's own target wins; only a target of 0 falls back to the entry with DispNum 1. A
  // target of 0 with such an entry of Id 1005 gives 1005, and without one the id stays 0 and the
  // figure is hidden below.
  const int charaId = first && group->targetCharaId == 0 ? first->Id : group->targetCharaId;
  RenderTextureChara* texture = chapterSelect_.renderTextureChara ? &*chapterSelect_.renderTextureChara : nullptr;
  RenderTextureChara* texture2 = chapterSelect_.renderTextureChara2 ? &*chapterSelect_.renderTextureChara2 : nullptr;
  ChapterSelect::Parts& part = chapterSelect_.PartsOf(selection.questCategory);

  // An id of another kind is not looked up as a character; it goes on to the NPC name check below.
  const auto chara =
      ItemDef::Id2Kind(charaId) == ItemDef::Kind::CHARA ? DataManager::DmChara().GetCharaStaticData(charaId) : nullptr;
  const auto showName = [&](const std::string& nickName, const std::string& name) {
    // When the event's box carries the name, it is the only place written: the part and the
    // location's name text are left alone.
    if (Events().Boxes().namesChara) {
      Events().SetEventBoxName(name);
      return;
    }
    part.baseObj->SetActive(visible);
    part.Txt_CharaName->SetText(name);
    locationInfo_.Txt_CharaName->ReplaceTextByDefault({{"Param01", nickName}, {"Param02", name}});
  };
  if (chara) {
    // Clears the parts of every category first, as showName switches on just the one for the
    // current category.
    chapterSelect_.InactiveParts();
    if (selection.questCategory == Category::SIDE_STORY) {
      const auto chapter = ValueOr(Tree().chapterDataMap, selection.chapterId);
      sideStory_.Txt_Title->SetText(chapter ? chapter->chapterTitle : "");
      // Side stories take the motions from the character entries, so each of the two figures has
      // its own; the other categories use the group's motions for their single figure.
      SetChara(texture, charaId, 1, first ? first->BodyMotion : "", first ? first->FaceMotion : "",
               StoryLines::BRISA_STORY_RENDER_TEXTURE_TRANSFORM01);
      if (second) {
        SetChara(texture2, second->Id, 0, second->BodyMotion, second->FaceMotion,
                 StoryLines::BRISA_STORY_RENDER_TEXTURE_TRANSFORM02);
      }
    } else {
      showName(chara->baseData.NickName, chara->baseData.name);
      locationInfo_.Icon_Atr->SetImageByName(IconCharaCtrl::Attribute2IconName(chara->baseData.attribute));
      SetChara(texture, charaId, 1, group->charaBodyMotionId, group->charaFaceMotionId,
               StoryLines::DEFAULT_RENDER_TEXTURE_TRANSFORM);
      // A side story may have left the second figure on.
      if (texture2) texture2->GetNode().SetActive(false);
    }
  } else {
    if (texture2) texture2->GetNode().SetActive(false);
    if (charaId == 0) {
      if (texture) texture->GetNode().SetActive(false);
      chapterSelect_.InactiveParts();
    } else if (const auto name = DataManagerChara::GetNPCName(charaId)) {
      chapterSelect_.InactiveParts();
      // An NPC has only a name, so the nickname parameter is filled with nothing.
      showName("", *name);
      SetChara(texture, charaId, 1, group->charaBodyMotionId, group->charaFaceMotionId,
               StoryLines::DEFAULT_RENDER_TEXTURE_TRANSFORM);
    }
  }
  UpdateChapterCharaText(groupQuestId);
}

// Writes the comment to every place that could show it, without asking which one is visible. That
// way it does not depend on which part UpdateChapterChara has activated.
void ChapterSelectCtrl::UpdateChapterCharaText(int groupQuestId) {
  const auto group = ValueOr(Tree().groupDataMap, groupQuestId);
  if (!group) return;
  sideStory_.Txt_Info->SetText(group->charaComment);
  Events().SetEventBoxComment(group->charaComment);
  for (const ChapterSelect::Parts& part : chapterSelect_.parts) part.Txt_Serif->SetText(group->charaComment);
}

// Chooses what the location area shows: an event's own location, the friend's name with the info
// button, or the map's name under the part of its category. The last two also put away the event's
// location, which may remain from an earlier selection.
void ChapterSelectCtrl::UpdateLocation() {
  const QuestUtil::SelectData& selection = *state_.selectData;
  const auto hideLocations = [this] {
    for (const LocationInfo::Location& location : locationInfo_.location) location.baseObj->SetActive(false);
  };
  if (selection.questCategory == Category::EVENT) {
    // An event either hides the whole area or puts its own location in place of the usual one. If
    // ShowEventLocation returns false, the usual location stays as it is.
    if (Events().Boxes().hidesLocations) {
      Events().HideEventLocation();
      locationInfo_.root->SetActive(false);
    } else if (Events().ShowEventLocation()) {
      locationInfo_.All->SetActive(false);
    }
  } else if (selection.questCategory == Category::CHARA) {
    hideLocations();
    locationInfo_.Txt_CharaName->GetNode().SetActive(true);
    locationInfo_.Btn_MoreInfo->GetNode().SetActive(true);
    locationInfo_.All->SetActive(true);
    Events().HideEventLocation();
  } else {
    hideLocations();
    const std::vector<int> maps = Quests().GetPlayableMapIdList(selection.questCategory);
    // A selected map that is not playable in this category counts as none, so all location parts
    // stay hidden after hideLocations.
    const auto map = Contains(maps, selection.mapId) ? ValueOr(Tree().mapDataMap, selection.mapId) : nullptr;
    if (map) {
      const LocationInfo::Location& location = locationInfo_.LocationOf(selection.questCategory);
      location.baseObj->SetActive(true);
      location.Txt_Location->SetText(map->mapName);
      if (selection.questCategory == Category::GROW) Events().ShowGrowthItems(map->dispItemIconId);
    }
    locationInfo_.Txt_CharaName->GetNode().SetActive(false);
    locationInfo_.Btn_MoreInfo->GetNode().SetActive(false);
    locationInfo_.All->SetActive(true);
    Events().HideEventLocation();
  }
  // The hard mark only matters while the area shows; an event may have just hidden it.
  if (locationInfo_.root->IsActive()) locationInfo_.Mark_Hard->SetActive(QuestUtil::IsHardMode(selection));
}

// Shows an arrow only where a step is possible. Stepping through friends wraps around, so both
// arrows show or neither; stepping through maps stops at the ends.
void ChapterSelectCtrl::UpdateButtonLR() {
  const QuestUtil::SelectData& selection = *state_.selectData;
  bool left = false;
  bool right = false;
  if (const SelCharaStoryCtrl* friends = Friends(); selection.questCategory == Category::CHARA && friends) {
    // This looks in the list of friends owned, whereas the step itself runs over the displayed
    // list; a filter can therefore leave the arrows on with nobody to step to, which
    // OnClickButtonLR handles.
    left = right = Contains(IdsOf(friends->HaveCharaPackList()), friends->SelectCharaId);
  } else if (!flow_.IsUseSubAnim() && !Events().IsLargeEvent()) {
    std::vector<int> maps = Quests().GetPlayableMapIdList(selection.chapterId);
    // The selected map can belong to another chapter than the selected one. If it is still
    // playable in the category, the neighbours are taken from the map's own chapter.
    if (!Contains(maps, selection.mapId) &&
        Contains(Quests().GetPlayableMapIdList(selection.questCategory), selection.mapId)) {
      const auto map = ValueOr(Tree().mapDataMap, selection.mapId);
      maps = map ? Quests().GetPlayableMapIdList(map->chapterId) : std::vector<int>{};
    }
    // With three maps, position 0 gives only the right arrow, 1 gives both and 2 only the left. A
    // map not found gives -1, which fails both tests.
    const int position = IndexOf(maps, selection.mapId);
    left = position > 0;
    right = position >= 0 && position < Count(maps) - 1;
  }
  Show(chapterSelect_.Btn_Yaji_Left, left);
  Show(chapterSelect_.Btn_Yaji_Right, right);
}

// Steps the selection one friend or one map on, asks for the next sequence and then refreshes the
// arrows for the new place.
void ChapterSelectCtrl::OnClickButtonLR(CguiButtonCtrl& button) {
  if (IsBusy()) return;
  QuestUtil::SelectData& selection = *state_.selectData;
  const bool isLeft = &button == &*chapterSelect_.Btn_Yaji_Left;
  if (SelCharaStoryCtrl* friends = Friends(); selection.questCategory == Category::CHARA && friends) {
    const std::vector<int> shown = IdsOf(friends->OriginalDispCharaPackList());
    // A filter may have left no character to step to.
    if (shown.empty()) return;
    // A selected friend who is filtered out of the list counts as being at the first place.
    const int position = std::max(IndexOf(shown, friends->SelectCharaId), 0);
    // Wraps at both ends: among 4 friends, left from 0 gives -1, which becomes 3, and right from 3
    // gives 4, which becomes 0.
    const int next = QuestListRules::PositiveModulo(position + (isLeft ? -1 : 1), Count(shown));
    friends->SelectCharaId = shown[next];
    const auto* map = FindWhere(Tree().mapDataList, [&](const Shared<QuestStaticMap>& candidate) {
      return candidate->questCharaId() == shown[next];
    });
    // A friend without a map keeps the previous map id, though the selected friend has already
    // changed.
    if (map) selection.mapId = (*map)->mapId;
    state_.RequestNextSequence(chapterSelect_.root);
  } else {
    const std::vector<int> maps = Quests().GetPlayableMapIdList(selection.chapterId);
    if (maps.empty()) return;
    int position = IndexOf(maps, selection.mapId);
    // Stops at the ends instead of wrapping. A map missing from the list has position -1 and lands
    // on the first map either way: left clamps -2 to 0, and right steps from -1 to 0.
    position = isLeft ? std::max(position - 1, 0) : (position + 1 < Count(maps) ? position + 1 : position);
    position = std::max(position, 0);
    selection.mapId = maps[position];
    state_.RequestNextSequence(chapterSelect_.root);
    MoveCarTo(position);
  }
  UpdateButtonLR();
}

// Moves the point select to the neighbouring chapter and selects its last playable map. Unlike the
// other steps it requests no new sequence; the points are refilled in place.
void ChapterSelectCtrl::OnClickMapButtonLR(bool left) {
  if (IsBusy()) return;
  QuestUtil::SelectData& selection = *state_.selectData;
  int chapterId = selection.chapterId;
  const int stepped = chapterId + (left ? -1 : 1);
  // Chapter ids are taken as consecutive, and a neighbour without playable maps is refused: going
  // right from chapter 3 when 4 has none stays on 3, and the rest then refreshes chapter 3.
  if (!Quests().GetPlayableMapIdList(stepped).empty()) chapterId = stepped;
  const std::vector<int> maps = Quests().GetPlayableMapIdList(chapterId);
  selection.mapId = maps.empty() ? 0 : maps.back();
  selection.chapterId = chapterId;
  if (SelMainStoryCtrl* pointSelect = PointSelect()) {
    pointSelect->GuiData()->pointSelect.UpdateCampaignInfoCategory(selection.questCategory, chapterId);
    pointSelect->UpdateMapdata(chapterId, selection.questCategory,
                               {this, [this](Node& point) { OnClickButtonPointSelect(point); }});
  }
  // This has to follow UpdateMapdata, as the car is placed by points named for the new chapter's
  // maps. Without a point select the list is empty, the index becomes -1 and MoveCarTo does
  // nothing.
  const int lastIndex = maps.empty() ? 0 : Count(maps) - 1;
  MoveCarTo(std::min(lastIndex, Count(MapPoints()) - 1));
}

// Selects the tapped point's map if it is playable; otherwise opens a window listing what is still
// needed for it. A tap while the map is being moved is ignored.
void ChapterSelectCtrl::OnClickButtonPointSelect(Node& point) {
  if (state_.TouchMoving || IsBusy()) return;
  SoundManager::Play("prd_se_click");
  QuestUtil::SelectData& selection = *state_.selectData;
  const int mapId = IdOfName(point);
  const std::vector<int> maps = Quests().GetPlayableMapIdList(selection.chapterId);
  if (Contains(maps, mapId)) {
    selection.mapId = mapId;
    state_.RequestNextSequence(chapterSelect_.root);
    MoveCarTo(IndexOf(maps, mapId));
    // During the quest guide, choosing a playable map is what lets the tutorial go on; a locked
    // one does not.
    if (state_.IsQuestGuide()) state_.gotoNextStepByTutorial = true;
    return;
  }
  const bool hard = QuestUtil::IsHardMode(selection);
  std::vector<CmnReleaseConditionWindowCtrl::SetupParam> lines;
  for (const auto& condition : QuestUtil::GetEnableReleaseConditionsList(mapId)) {
    const auto pack = Quests().GetQuestOnePackData(condition.questId);
    if (!pack) continue;
    // Marks normal quests among the conditions of a hard map, where the titles alone would not
    // tell the two modes apart.
    const std::string prefix = hard && !QuestUtil::IsHardMode(pack->questChapter->chapterId) ? "Normal " : "";
    const auto progress = Quests().QuestDynamicData->Find(condition.questId);
    // The flag says whether the condition is met. A quest without progress counts as not met, just
    // like one whose status is NEW.
    lines.push_back({prefix + " " + pack->questGroup->titleName + " " + pack->questOne->questName + " 通關",
                     progress && progress->status() != QuestOneStatus::NEW});
  }
  CmnReleaseConditionWindowCtrl& window = CanvasManager::HdlCmnReleaseConditionWindowCtrl();
  // With no conditions to list, one line says that there is no stage to challenge, so the window
  // does not open empty.
  if (lines.empty()) {
    window.Open("確認", {{"沒有可以挑戰的關卡。", false}});
  } else {
    window.Open("解放條件", lines);
  }
}

// Handles the fixed buttons of the point select, told apart by address; the map points go to the
// overload above.
void ChapterSelectCtrl::OnClickButtonPointSelect(CguiButtonCtrl& button) {
  if (IsBusy()) return;
  const SelMainStoryCtrl* panel = PointSelect();
  if (!panel) return;
  const SelMainStoryCtrl::GuiPointSelect& pointSelect = panel->GuiData()->pointSelect;
  const QuestUtil::SelectData& selection = *state_.selectData;
  if (&button == &*pointSelect.Btn_ChapterChange) {
    chapterWindow_.OpenChapterChangeWindow(selection.questCategory, difficulty.selectDifficultCount,
                                           selection.chapterId);
  } else if (&button == &*pointSelect.Btn_Mission) {
    // The way back from the missions: the quest scene reopens on the initial map of the category
    // that was left.
    auto back = MakeShared<SceneQuestArgs>();
    back->initialMap = true;
    back->category = selection.questCategory;
    auto missions = MakeShared<MissionOpenParam>(MissionType::DAILY, 0);
    missions->returnSceneName = SceneName::SceneQuest;
    missions->resultNextSceneArgs = back;
    state_.RequestNextScene(SceneName::SceneMission, missions);
  } else if (&button == &*pointSelect.Btn_Sel_Difficult) {
    OnClickPointSelectDifficult();
  }
}

// Opens the character window on the selected friend, with the displayed friends as the list to
// page through.
void ChapterSelectCtrl::OnClickButtonLocation(CguiButtonCtrl& button) {
  SelCharaStoryCtrl* friends = Friends();
  if (!friends || &button != &*locationInfo_.Btn_MoreInfo) return;
  // The window pages through the friends of the list: her own record, or as first met for one still to meet.
  DetailParamSetting::CharaList shown;
  for (const int charaId : IdsOf(friends->OriginalDispCharaPackList())) {
    Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(charaId);
    shown.push_back(chara ? chara : CharaPackData::MakeInitial(charaId));
  }
  const int selected = friends->SelectCharaId;
  const auto* found =
      FindWhere(shown, [selected](const Shared<CharaPackData>& chara) { return chara->id == selected; });
  // A filter may have taken the selected friend out of the list; the window then opens on an
  // initial pack made for her id.
  const Shared<CharaPackData> chara = found ? *found : CharaPackData::MakeInitial(selected);
  CanvasManager::HdlCharaWindowCtrl().Open(
      chara, MakeShared<DetailParamSetting>(DetailParamSetting::Preset::MINE_EASY_NO_SCENARIO, shown),
      {this, [this] {
         // The list shows again, as the window may have changed a face.
         if (SelCharaStoryCtrl* list = Friends(); list && list->GuiData()) {
           list->GuiData()->charaSelect.ScrollView->Refresh();
         }
       }});
}

// Refills the points for the current selection, with the same tap handler that OnClickMapButtonLR
// passes.
void ChapterSelectCtrl::UpdateMapdata() {
  SelMainStoryCtrl* pointSelect = PointSelect();
  if (!pointSelect) return;
  const QuestUtil::SelectData& selection = *state_.selectData;
  pointSelect->UpdateMapdata(selection.chapterId, selection.questCategory,
                             {this, [this](Node& point) { OnClickButtonPointSelect(point); }});
}

// The controller is dereferenced only after the panel check, so callers get null instead of a
// missing object. Friends does the same for the friend panel.
SelMainStoryCtrl* ChapterSelectCtrl::PointSelect() const {
  return panels_.IsNotNullMainStoryObj() ? &*state_.selMainStoryCtrl : nullptr;
}

SelCharaStoryCtrl* ChapterSelectCtrl::Friends() const {
  return panels_.IsNotNullCharaStoryObj() ? &*state_.selCharaStoryCtrl : nullptr;
}

// Gives one entry per playable map, in the list's order, and null for a map without a point.
// Positions therefore match those in the map list: for maps 11, 12 and 13 with no point for 12,
// index 2 still means map 13.
std::vector<Ref<Node>> ChapterSelectCtrl::MapPoints() const {
  std::vector<Ref<Node>> points;
  const SelMainStoryCtrl* pointSelect = PointSelect();
  const SelMainStoryCtrl::GuiMapData* map = pointSelect ? pointSelect->MapData() : nullptr;
  if (!map) return points;
  // The filled points carry their map's id as their name.
  for (const int mapId : Quests().GetPlayableMapIdList(state_.selectData->chapterId)) {
    const std::string name = std::to_string(mapId);
    const auto* point = FindWhere(map->mapPointList, [&name](const SelMainStoryCtrl::MapPoint& candidate) {
      return candidate.pointObj && candidate.pointObj->Name() == name;
    });
    points.push_back(point ? point->pointObj : nullptr);
  }
  return points;
}

// Callers pass positions without checking them: outside the main story, without a car, or with an
// index that has no point, the car simply stays where it is.
void ChapterSelectCtrl::MoveCarTo(int pointIndex) const {
  const IMapData* map = panels_.MainStoryMapData();
  if (!StoryLines::IsMainStory(state_.selectData->questCategory) || !map || !map->mapCar) return;
  const std::vector<Ref<Node>> points = MapPoints();
  if (!HasIndex(points, pointIndex) || !points[pointIndex]) return;
  map->mapCar->GetNode().SetPosition(points[pointIndex]->Position());
}

// Exactly one mode is active at a time, so the two faces take opposite states; a null face is
// skipped.
void ChapterSelectCtrl::ShowDifficultFaces(const Ref<Node>& normalFace, const Ref<Node>& hardFace) const {
  const bool normal = IsNormalMode();
  if (normalFace) normalFace->SetActive(normal);
  if (hardFace) hardFace->SetActive(!normal);
}

void ChapterSelectCtrl::SwitchDifficultButton() {
  // Shown by default; only the hard mode of a main story hides it further down. Setting it first
  // also brings it back when the category changes.
  chapterSelect_.Btn_SortFilterOnOff->GetNode().SetActive(true);
  const SelMainStoryCtrl* panel = PointSelect();
  const SelMainStoryCtrl::GuiPointSelect* pointSelect = panel ? &panel->GuiData()->pointSelect : nullptr;
  const Ref<CguiButtonCtrl> pointSelectButton = pointSelect ? pointSelect->Btn_Sel_Difficult : nullptr;
  if (!StoryLines::IsMainStory(state_.selectData->questCategory)) {
    chapterSelect_.Btn_Sel_Difficult->GetNode().SetActive(false);
    if (pointSelectButton) pointSelectButton->GetNode().SetActive(false);
    return;
  }
  // A difficulty no longer allowed falls back to 0. This comes before the buttons and faces below,
  // so they are set after the correction.
  if (!IsEnableHardMode(false)) difficulty.selectDifficultCount = 0;
  chapterSelect_.Btn_Sel_Difficult->GetNode().SetActive(true);
  if (pointSelectButton) pointSelectButton->GetNode().SetActive(true);
  chapterSelect_.Btn_SortFilterOnOff->GetNode().SetActive(IsNormalMode());
  ShowDifficultFaces(chapterSelect_.Mode_Normal, chapterSelect_.Mode_Hard);
  // Either face may be missing from the point select's template.
  if (pointSelect) ShowDifficultFaces(pointSelect->Mode_Normal, pointSelect->Mode_Hard);
}

// Sets up the lock on a hard mode button: its text names the release quest, and its state follows
// that quest's clear. The category is captured by value, so a later check by the lock still asks
// about the category it was set up for.
void ChapterSelectCtrl::SetupDifficultLock(MarkLockCtrl& lock, Ref<Node> target) const {
  const Category category = state_.selectData->questCategory;
  const auto release = Difficulty::GetQuestOnePackDataForReleaseIdStoryHardMode(category);
  // Open as soon as the release quest is cleared, without an unlock of its own: the hub's presentation after that
  // clear has announced hard mode and opened the point select's lock.
  const bool released = Difficulty::IsHardModeReleased(category);
  lock.Setup({.releaseFlag = released,
              .tagetObject = std::move(target),
              .text = Difficulty::HardModeLockText(release ? &*release : nullptr),
              .updateUserFlagDataCallback = nullptr,
              .updateConditionCallback = {this, [category] { return Difficulty::IsHardModeReleased(category); }}},
             true);
}

// Shows the same text as the lock, as a condition not yet met. A category without a release quest
// opens no window.
void ChapterSelectCtrl::OpenHardModeConditions() const {
  const auto release = Difficulty::GetQuestOnePackDataForReleaseIdStoryHardMode(state_.selectData->questCategory);
  if (!release) return;
  CanvasManager::HdlCmnReleaseConditionWindowCtrl().Open("解放條件",
                                                         {{Difficulty::HardModeLockText(&*release), false}});
}

// Switches difficulty from the point select, after the button handler has checked that the hub is
// not busy. A visible lock explains itself and stops here, before the hard mode check.
void ChapterSelectCtrl::OnClickPointSelectDifficult() {
  const SelMainStoryCtrl* pointSelect = PointSelect();
  if (!pointSelect) return;
  const Ref<MarkLockCtrl> lock = pointSelect->GuiData()->pointSelect.markLock;
  if (lock && lock->IsActive()) {
    OpenHardModeConditions();
    return;
  }
  if (!IsEnableHardMode(true)) return;
  QuestUtil::SelectData& selection = *state_.selectData;
  // The switch works on a copy of the current place, and the result is written back to the
  // selection afterwards.
  Difficulty::ChapterAndMap place{selection.chapterId, selection.mapId};
  Difficulty::SwitchDifficulty(Tree(), difficulty, place);
  selection.chapterId = place.chapterId;
  selection.mapId = place.mapId;
  IMapData* map = pointSelect->MapData();
  // The leaving animation is only started for a map that is really on screen, its parents active
  // as well.
  if (map && map->baseObj && map->baseObj->IsActiveInHierarchy()) map->OutAnim();
  state_.RequestNextSequence(pointSelect->GuiData()->pointSelect.baseObj);
}

// The same switch made from the chapter select. Here the player keeps the place within the
// chapter, so the map is picked by position and not taken from the switch.
void ChapterSelectCtrl::OnClickChapterSelectDifficult() {
  if (IsBusy()) return;
  if (chapterSelect_.markLock->IsActive()) {
    OpenHardModeConditions();
    return;
  }
  if (!IsEnableHardMode(true)) return;
  QuestUtil::SelectData& selection = *state_.selectData;
  // Must be read before the selection is overwritten, since it is the position in the old
  // chapter's list.
  const int position = IndexOf(Quests().GetPlayableMapIdList(selection.chapterId), selection.mapId);
  Difficulty::ChapterAndMap place{selection.chapterId, selection.mapId};
  Difficulty::SwitchDifficulty(Tree(), difficulty, place);
  const std::vector<int> maps = Quests().GetPlayableMapIdList(place.chapterId);
  selection.chapterId = place.chapterId;
  // The other chapter may have fewer playable maps: position 2 in a list of two becomes 1, and -1
  // for a map not found becomes 0. An empty list selects map 0.
  selection.mapId = maps.empty() ? 0 : maps[std::clamp(position, 0, Count(maps) - 1)];
  state_.RequestNextSequence(chapterSelect_.root);
}
