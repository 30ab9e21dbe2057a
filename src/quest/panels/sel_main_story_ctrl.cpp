/*
 * Rebuilds the story map for a chapter and dresses it from quest data. UpdateMapdata is the way
 * in: GuiMapData::SetupMapData recreates points and lines, then the private SetupMapData sets
 * their names, colours and marks, corrects the selected map id, parks the vehicle and may scroll
 * to it. Backdrop and chapter title come last. Init has to run first, because it creates the GUI
 * and stores the callbacks, one of which gives access to the selection shared with the hub. The
 * map view arrives later through SetMapData, and until then the map methods return early.
 */
#include "quest/panels/sel_main_story_ctrl.h"

#include <algorithm>
#include <cctype>

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/mission/data_manager_mission.h"
#include "data/quest/data_manager_quest.h"
#include "engine/platform/screen.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "engine/ui/shaders.h"
#include "quest/chapters/difficulty.h"
#include "quest/chapters/story_lines.h"
#include "render/stage/named_nodes.h"
#include "ui/effects/text_effects.h"
#include "ui/widgets/cgui_touch_trigger.h"

REGISTER_COMPONENT(SelMainStoryCtrl);

namespace {

using QuestUtil::Category;
using AmimeType = CguiAECtrl::AmimeType;

DataManagerQuest& Quests() { return DataManager::DmQuest(); }

// One playable map is enough to count a chapter as open. Callers also pass ids one below and one
// above a chapter, which may belong to no chapter.
bool HasPlayableMap(int chapterId) { return !Quests().GetPlayableMapIdList(chapterId).empty(); }

// The strict size test guarantees a character after the prefix, which must be a digit: with a
// prefix of "Map_", "Map_01" matches but "Map_" and "Map_Bg" do not. The cast is needed because
// isdigit is undefined for negative char values.
bool IsChapterMapName(std::string_view name, std::string_view prefix) {
  return name.size() > prefix.size() && name.starts_with(prefix) &&
         std::isdigit(static_cast<unsigned char>(name[prefix.size()]));
}

// The marks of a point play in on the quest top; elsewhere they show as they end.
void ShowMark(const Ref<CguiAECtrl>& mark, bool shown, bool playIn) {
  mark->GetNode().SetActive(shown);
  // A hidden mark gets no animation call, so its state is set afresh the next time it is shown.
  if (!shown) return;
  if (playIn) {
    mark->PlayAnimation(AmimeType::START);
  } else {
    mark->PauseAnimationLastFrame(AmimeType::START);
  }
}

// A line to a point that is not open yet.
constexpr Color kClosedLine = Color::FromBytes(150, 150, 150);

// Passing null as `grey` clears the material, which is how open points are drawn. Nodes without a
// graphic are left alone.
void SetGrey(const Ref<Node>& node, const Shared<gfx::Material>& grey) {
  if (!node) return;
  if (auto* graphic = node->Peek<ui::Graphic>()) graphic->material = grey;
}

// The art of the line's maps: the backdrop behind them, which a line may leave out, with its picture.
struct MapArtView : View<MapArtView> {
  // The maps of the story lines, which the sample content serves.
  static constexpr ViewPlace kPlaces[] = {
      {StoryLines::MainStoryMapPath, ""}, {StoryLines::MabrinMapPath, ""}, {StoryLines::MainStory2MapPath, ""}};
  using View::View;
  Ref<Node> bg = BindOptional("Bg");
  Ref<Node> bgPicture = BindOptional("Bg/Tex_Bg");
};

// A chapter's map: the pictures of its points and the lines between them.
struct ChapterMapView : View<ChapterMapView> {
  // Each chapter's map of those; the chapter's data names the node.
  static constexpr ViewPlace kPlaces[] = {{StoryLines::MainStoryMapPath, "MainStory_01"},
                                          {StoryLines::MainStoryMapPath, "MainStory_02"},
                                          {StoryLines::MabrinMapPath, "MabrinStory_01"},
                                          {StoryLines::MainStory2MapPath, "MainStory_01"}};
  using View::View;
  // Either part may be absent: without "Tex" the chapter gets no points, and without "Line" it
  // gets no lines.
  Ref<Node> tex = BindOptional("Tex");
  Ref<Node> line = BindOptional("Line");
};

}  // namespace

// The marks start hidden because SetupMapData may not reach this point: one that no map of the
// chapter claims keeps this state.
SelMainStoryCtrl::MapPoint::MapPoint(Node& instance) : View(instance) {
  pointRtf = IMapData::CreateTouchArea(instance);
  Mark_NewPoint->GetNode().SetActive(false);
  Mark_NewPoint2->GetNode().SetActive(false);
  Mark_Complete->SetActive(false);
}

// Here `points` limits just the lines; a point is made for every picture whose name parses and
// whose holder is found. If the chapter's map isn't found, both lists stay empty and mapObj is
// null, which UpdateMapdata checks before going on.
void SelMainStoryCtrl::GuiMapData::SetupMapData(const QuestStaticChapter& chapter, int points) {
  mapLineList.clear();
  // The old points are instances placed under the map's pictures, so they have to be destroyed
  // while the list still refers to them.
  for (const MapPoint& point : mapPointList) point.baseObj->Destroy();
  mapPointList.clear();
  const std::string_view prefix = MainStoryRules::MapNamePrefix(chapter.category);
  // Hiding comes before the chapter's own map is switched on. In the reverse order this loop would
  // hide the new map too, since its name can match the same prefix.
  for (const Ref<Node>& node : baseObj->Subtree(Search::kActive)) {
    if (IsChapterMapName(node->Name(), prefix)) node->SetActive(false);
  }
  // The chapter names its map among the maps of the panel.
  mapObj = NamedNodes(*baseObj).Named(chapter.mapPath);
  if (!mapObj) return;
  mapObj->SetActive(true);
  const MapArtView art(*baseObj);
  bgObj = art.bg;
  bgPicture = art.bgPicture;
  const ChapterMapView map(*mapObj);
  const NamedNodes lines = map.line ? NamedNodes(*map.line) : NamedNodes();
  for (int j = 1; j < points; ++j) {
    const Ref<Node> line = lines.Named(MainStoryRules::LineName(j));
    if (const Ref<BezierLine> bezier = line ? line->Get<BezierLine>() : nullptr) mapLineList.push_back(bezier);
  }
  const Ref<Node> texRoot = map.tex;
  const NamedNodes holders = texRoot ? NamedNodes(*texRoot) : NamedNodes();
  std::vector<Ref<CguiRawImageCtrl>> pictures =
      texRoot ? texRoot->GetAllInChildren<CguiRawImageCtrl>(Search::kAll) : std::vector<Ref<CguiRawImageCtrl>>();
  // The order in the node tree need not be the order of the points, and mapPointList takes its
  // order from this sort. SetupMapData later falls back on that order when it places the vehicle.
  SortBy(pictures,
         [](const Ref<CguiRawImageCtrl>& picture) { return MainStoryRules::PointSortKey(picture->GetNode().Name()); });
  const Shared<Template> point = Resources::Load<Template>(MapPoint::kPlaces[0].templatePath);
  for (const Ref<CguiRawImageCtrl>& picture : pictures) {
    // The picture stops drawing itself even if its name doesn't parse; for a parsed one, the point
    // created below shows the icon through its own Tex.
    picture->GetRawImage().SetEnabled(false);
    const std::optional<MainStoryRules::PointTex> tex = MainStoryRules::ParsePointTexName(picture->GetNode().Name());
    if (!tex) continue;
    const Ref<Node> holder = holders.Named(MainStoryRules::PointTexName(*tex));
    if (!holder) continue;
    // The instance goes under the holder, so MapPoint::GetName returns the holder's name, which
    // SetupMapData uses to match points to maps.
    mapPointList.emplace_back(point->Instantiate(holder)).Tex->SetRawImage(MainStoryRules::PointIconPath(tex->icon));
  }
  // The vehicles may still hang under the previous chapter's map, now hidden. Moving them makes
  // them visible with this map and lets them travel with it when it scrolls.
  for (const Ref<Node>& car : carObjList) car->SetParent(mapObj);
}

// Leaving plays the START clip of the name plates and InAnim plays END, so the clip names run
// opposite to the method names.
void SelMainStoryCtrl::GuiMapData::OutAnim() {
  for (const MapPoint& point : mapPointList) point.anim->ExPlayAnimation(ExCguiStatus::START);
}

void SelMainStoryCtrl::GuiMapData::InAnim() {
  for (const MapPoint& point : mapPointList) point.anim->ExPlayAnimation(ExCguiStatus::END);
}

// Clearing baseObj makes a second call harmless and lets IsNotNullMapBaseObj report false while
// this object still exists.
void SelMainStoryCtrl::GuiMapData::Destroy() {
  if (baseObj) baseObj->Destroy();
  baseObj = nullptr;
}

void SelMainStoryCtrl::GUI::SetupMapData(Node& mapObj, std::vector<Ref<Node>> carObj) {
  mapData = SetupMapGUI(mapObj, std::move(carObj));
}

std::unique_ptr<SelMainStoryCtrl::GuiMapData> SelMainStoryCtrl::SetupMapGUI(Node& mapObj,
                                                                            std::vector<Ref<Node>> carObj) {
  return std::make_unique<GuiMapData>(mapObj, std::move(carObj));
}

// The two chapter ids are tested before the category, so chapter 1004 gets FENWID whatever line it
// belongs to. An unknown chapter counts as INVALID and ends up with BUS.
SelMainStoryCtrl::QuestCarType SelMainStoryCtrl::GetQuestCarType(int chapterId) {
  if (chapterId == 1004 || chapterId == 2004) return QuestCarType::FENWID;
  const Shared<QuestStaticChapter> chapter = ValueOr(Quests().QuestStaticData->chapterDataMap, chapterId);
  const Category category = chapter ? chapter->category : Category::INVALID;
  if (category == Category::MABRIN) return QuestCarType::MABRIN;
  if (category == Category::STORY2) return QuestCarType::HAND;
  return QuestCarType::BUS;
}

// The text and the obtained mark exclude each other. With `isGet` true, `text` is ignored and the
// label keeps its old content while hidden.
void SelMainStoryCtrl::ItemInfoIcon::SetItemInfo(bool isGet, const std::string& text) const {
  Txt_Episodes->GetNode().SetActive(!isGet);
  if (!isGet) Txt_Episodes->SetText(text);
  Mark_Get->SetActive(isGet);
}

void SelMainStoryCtrl::ItemInfoIcon::SetEmptyStr() const {
  if (Txt_Ato) Txt_Ato->SetText("");
}

// The whole panel starts inactive, and UpdatePointSelect() does nothing until it has been
// activated.
SelMainStoryCtrl::GuiPointSelect::GuiPointSelect(Node& root) : View(root) {
  baseObj->SetActive(false);
  Mission_New->SetActive(false);
  Mark_Hard->SetActive(false);
  for (const ChapterInfo& info : chapterInfoList) {
    for (const ItemInfoIcon& icon : info.itemInfoIcons) icon.baseObj->SetActive(false);
  }
}

void SelMainStoryCtrl::GuiPointSelect::UpdateCampaignInfoCategory(QuestUtil::Category category, int chapterId) {
  campaignInfo.DispCampaignOf(category, chapterId);
}

void SelMainStoryCtrl::GuiPointSelect::ResetCampaignInfoCategory() { campaignInfo.ResetCampaign(); }

// Calling this again replaces the GUI along with the map view it owns, so SetMapData has to follow
// each Init. `init` is moved from on the first line; read initParam after that.
void SelMainStoryCtrl::Init(InitParam init, SetupParam setup) {
  initParam = std::move(init);
  GuiData_.emplace(*initParam.prefabPath);
  // Runs after the GUI has been created, so the callback can already reach it, but before the new
  // setupParam is stored.
  if (initParam.selectObjsCB) initParam.selectObjsCB();
  setupParam = setup;
  TouchMoving_ = false;
}

void SelMainStoryCtrl::SetMapData(std::unique_ptr<GuiMapData> mapData) {
  // Without a GUI the map view is not kept: the unique_ptr frees it when this call returns.
  if (GuiData_) GuiData_->mapData = std::move(mapData);
}

void SelMainStoryCtrl::UpdateMapdata(int chapterId, Category questCategory, PointTouchCB pointTouchCB) {
  GuiMapData* map = MapData();
  if (!map) return;
  const std::vector<int> playable = Quests().GetPlayableMapIdList(chapterId);
  const Shared<QuestStaticChapter> chapter = ValueOr(Quests().QuestStaticData->chapterDataMap, chapterId);
  // Leaves before anything is touched, so a chapter that is unknown or has no playable map keeps
  // the previous map and title on screen.
  if (playable.empty() || !chapter) return;
  map->SetupMapData(*chapter, Count(chapter->mapDataList));
  if (!map->mapObj) return;
  // The offset takes the category from the shared selection, so that must be up to date before
  // this call. It is applied ahead of SetupMapData because ScrollToCar may move the layers again;
  // applied later, it would undo the scroll.
  const float x = GetMapOffsetPosX(Selection().questCategory);
  for (const Ref<Node>& layer : {map->mapObj, map->bgObj}) {
    if (layer && layer->HasRect()) layer->GetRect().SetAnchoredPosition({x, 0});
  }
  // The cast relies on both weather enums using the same numbers.
  map->SetWeatherType(
      static_cast<IMapData::QuestWeather>(MainStoryRules::WeatherOf(*chapter, playable, *Quests().QuestDynamicData)));
  SetupMapData(chapterId, questCategory, pointTouchCB);
  if (map->bgObj) {
    const bool hard = QuestUtil::IsHardMode(Selection());
    const StoryLines::ChapterList chapters =
        StoryLines::GetChapterDataByCategory(questCategory, hard ? StoryLines::kHardMode : StoryLines::kNormalMode);
    // A chapter missing from its line's list (-1) would put the page a band above its top: it takes the first band.
    const int index =
        std::max(IndexWhere(chapters, [chapterId](const auto& entry) { return entry.first == chapterId; }), 0);
    // STORY2 shares its folder with the first line and differs in the prefix; MABRIN differs in
    // both.
    const bool mabrin = questCategory == Category::MABRIN;
    const std::string_view folder = mabrin ? QuestUtil::MapTextureMabrinFolder : QuestUtil::MapTextureFolder;
    const std::string_view prefix = mabrin                              ? QuestUtil::MapTextureMabrinPrefix
                                    : questCategory == Category::STORY2 ? QuestUtil::Map2TexturePrefix
                                                                        : QuestUtil::MapTexturePrefix;
    // The remainder repeats every three chapters: index 4 passes 1, as index 1 does.
    QuestUtil::UpdateBG(*map->bgObj, index, index % 3, folder, prefix);
  }
  UpdatePointSelect(chapterId);
}

// Expects points freshly made by GuiMapData::SetupMapData: their names still lead to the pictures,
// and they carry no tap trigger yet.
void SelMainStoryCtrl::SetupMapData(int chapterId, Category category, const PointTouchCB& pointTouchCB) {
  GuiMapData* map = MapData();
  if (!map) return;
  UpdateMapButtonLR(chapterId);
  const std::vector<int> playable = Quests().GetPlayableMapIdList(chapterId);
  const Shared<QuestStaticChapter> chapter = ValueOr(Quests().QuestStaticData->chapterDataMap, chapterId);
  if (!chapter) return;
  const std::vector<Shared<QuestStaticMap>>& maps = chapter->mapDataList;
  const auto grey = MakeShared<gfx::Material>(ui::kGrayscaleShader);
  // These are the names of the points' parents, so renaming the points to map ids in the loop
  // doesn't disturb the matching.
  const std::vector<std::string> names = Select(map->mapPointList, &MapPoint::GetName);
  const bool normal = IsNormalMode();
  // Called without a check, unlike reqRewardsCB, so the hub has to supply it.
  const bool playIn = initParam.checkQuestTopCB();
  const bool nextChapterOpen = HasPlayableMap(chapterId + 1);
  // Stops at the shorter list. `i` counts maps, not points: the point for a map is looked up by
  // PointIndexOf, and a map without a valid one is skipped.
  for (int i = 0; i < Count(maps) && i < Count(map->mapPointList); ++i) {
    const QuestStaticMap& data = *maps.at(i);
    const int index = MainStoryRules::PointIndexOf(data, i, names);
    if (!HasIndex(map->mapPointList, index)) continue;
    const MapPoint& point = map->mapPointList.at(index);
    const bool open = Contains(playable, data.mapId);
    const std::string id = std::to_string(data.mapId);
    // The map id becomes the name of both nodes: the tap callback receives pointRtf and can read
    // the id from it, while the vehicle placement below searches by pointObj's name.
    point.pointObj->SetName(id);
    point.pointRtf->SetName(id);
    point.pointRtf->GetRect().SetSizeDelta(Vec2(MainStoryRules::kPointTouchSize));
    PrjUtil::AddTouchEventTrigger(*point.pointRtf, pointTouchCB);
    point.Mark_Batch->GetNode().SetActive(false);
    const Shared<gfx::Material> material = open ? nullptr : grey;
    SetGrey(point.Mark_Batch->GetNode(), material);
    // The parent of the text is the name plate, so the plate turns grey here; the text gets its
    // own look from the outline below.
    SetGrey(point.Txt_MapName->GetNode().Parent(), material);
    SetGrey(point.Tex->GetNode(), material);
    point.Txt_MapName->SetText(data.mapName);
    point.Img_DayBase->SetActive(MainStoryRules::ShowsReleaseDay(data, TimeManager::Now()));
    point.Txt_DayName->SetText(MainStoryRules::ReleaseDayText(data));
    if (const Ref<CguiReplaceSpriteCtrl> plate = point.Img_NameBase->Get<CguiReplaceSpriteCtrl>()) {
      plate->Replace(normal ? 1 : 2);
    }
    if (const Ref<CguiGradientCtrl> outline = point.Txt_MapName->GetNode().Get<CguiGradientCtrl>()) {
      // Being closed outranks the difficulty: a closed point uses "Disable" in both modes.
      outline->SetGameObjectById(!open ? "Disable" : normal ? "Normal" : "Hard");
    }
    // The fourth argument marks the newest playable map: with playable {11, 12}, it is true for 12
    // alone. The empty test comes first because back() on an empty vector is undefined.
    const MainStoryRules::PointMarks marks =
        MainStoryRules::MarksOf(category, data, open, !playable.empty() && playable.back() == data.mapId,
                                nextChapterOpen, *Quests().QuestDynamicData);
    point.Mark_Complete->SetActive(marks.complete);
    ShowMark(point.Mark_NewPoint, marks.newPoint, playIn);
    ShowMark(point.Mark_NewPoint2, marks.newPoint2, playIn);
  }
  for (int j = 0; j < Count(map->mapLineList); ++j) {
    const Ref<BezierLine>& line = map->mapLineList.at(j);
    const std::string end = line->m_end ? line->m_end->Name() : "";
    line->SetColor(MainStoryRules::IsLineOpen(end, j, maps, playable) ? Color::White() : kClosedLine);
    line->GetNode().SetActive(false);
    line->GetNode().SetActive(true);
  }
  QuestUtil::SelectData& selection = Selection();
  // The corrected id is written back to the shared selection, so the hub sees it too. It must
  // happen before the vehicle is placed, which goes by this id.
  selection.mapId = MainStoryRules::SelectedMapId(selection.mapId, playable);
  map->SetCarObjType(GetQuestCarType(chapterId));
  const std::string selected = std::to_string(selection.mapId);
  const int named =
      IndexWhere(map->mapPointList, [&selected](const MapPoint& point) { return point.pointObj->Name() == selected; });
  // If no point carries the id as its name, its position in the playable list serves as the point
  // index: with playable {11, 12, 13}, id 13 gives 2. An index that fits no point leaves the
  // vehicle where it was.
  const int at = named >= 0 ? named : IndexOf(playable, selection.mapId);
  if (map->mapCar && HasIndex(map->mapPointList, at)) {
    map->mapCar->GetNode().SetPosition(map->mapPointList.at(at).pointObj->Position());
  }
  map->PlayCarAnim();
  // The scroll reads the vehicle's position, so it has to follow the placement above. The excepted
  // line keeps the offset that UpdateMapdata applied.
  if (!StoryLines::IsMainStoryPart1_5(category)) ScrollToCar();
}

// Unlike Init, this keeps the GUI, the map and the callbacks.
void SelMainStoryCtrl::Setup(SetupParam setup) {
  setupParam = setup;
  TouchMoving_ = false;
}

// All title panels are hidden first, so an unknown chapter or a panel index outside the list
// leaves none showing. The reward callback runs even then.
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

void SelMainStoryCtrl::ScrollToCar() const {
  const GuiMapData* map = MapData();
  if (!map || !map->mapCar || !map->mapObj || !mapBoxObject) return;
  const bool part1 = StoryLines::IsMainStoryPart1(Selection().questCategory);
  std::vector<Ref<Node>> layers = {map->mapObj};
  // In part 1 the backdrop moves with the map; elsewhere it stays put and only its width is used.
  if (part1 && map->bgObj) layers.push_back(map->bgObj);
  for (const Ref<Node>& layer : layers) layer->SetLocalPosition({0, layer->LocalPosition().y, 0});
  const Ref<Node> background = map->bgObj ? map->bgPicture : nullptr;
  // With no measurable backdrop the width passed on is 0.
  const float bgWidth = background && background->HasRect() ? background->GetRect().Size().x : 0;
  const Node& car = map->mapCar->GetNode();
  const float x =
      MainStoryRules::ScrolledMapX(car.HasRect() ? car.GetRect().AnchoredPosition().x : car.LocalPosition().x,
                                   platform::Screen::Current().Width(), mapBoxObject->LocalScale().x, bgWidth);
  for (const Ref<Node>& layer : layers) layer->SetLocalPosition({x, layer->LocalPosition().y, 0});
}

float SelMainStoryCtrl::GetMapOffsetPosX(Category category) const {
  // A box whose left offset is negative reaches past its left anchor: -40 counts as inset, 0 does
  // not, and neither does a missing box.
  const bool inset = mapBoxObject && mapBoxObject->HasRect() && mapBoxObject->GetRect().OffsetMin().x < 0;
  return MainStoryRules::MapOffsetPosX(category, inset);
}

// The points stay on the map but no longer answer taps; UpdateMapdata brings the triggers back by
// making new points.
void SelMainStoryCtrl::RemoveTouchEventTriggger() const {
  if (const GuiMapData* map = MapData()) {
    for (const MapPoint& point : map->mapPointList) {
      if (point.pointRtf) PrjUtil::RemoveTouchEventTrigger(*point.pointRtf);
    }
  }
}

void SelMainStoryCtrl::UpdatePointSelect() {
  if (!GuiData_ || !GuiData_->pointSelect.baseObj->IsActive()) return;
  GuiPointSelect& gui = GuiData_->pointSelect;
  const QuestUtil::SelectData& selection = Selection();
  gui.Mark_Hard->SetActive(QuestUtil::IsHardMode(selection));
  const Shared<QuestOnePackData> release =
      Difficulty::GetQuestOnePackDataForReleaseIdStoryHardMode(selection.questCategory);
  const Category category = selection.questCategory;
  // The condition callback holds a copy of the category, so it keeps testing this line even if the
  // selection moves on. Call this method again after a change of category.
  gui.markLock->Setup(
      {.releaseFlag = Difficulty::IsHardModeReleased(category),
       .tagetObject = gui.Btn_Sel_Difficult->GetNode(),
       .text = Difficulty::HardModeLockText(release ? &*release : nullptr),
       .updateUserFlagDataCallback = nullptr,
       .updateConditionCallback = {this, [category] { return Difficulty::IsHardModeReleased(category); }}},
      true);
}

bool SelMainStoryCtrl::IsNormalMode() const { return Difficulty::IsNormalMode(initParam.getSelectDifficultCountCB()); }

void SelMainStoryCtrl::UpdateMission() {
  if (!GuiData_) return;
  const GuiPointSelect& gui = GuiData_->pointSelect;
  // A count of 0 hides the badge, though its text is still written.
  const int count = DataManager::DmMission().GetUserClearMissionNum();
  gui.Mission_Badge->SetActive(count > 0);
  gui.Txt_Mission_Num->SetText(std::to_string(count));
}

// Neighbours are found by id alone, so an arrow shows only if the adjacent number is open: chapter
// 1004 tests 1003 and 1005.
void SelMainStoryCtrl::UpdateMapButtonLR(int chapterId) {
  if (!GuiData_) return;
  GuiData_->pointSelect.Btn_Yaji_Left->GetNode().SetActive(HasPlayableMap(chapterId - 1));
  GuiData_->pointSelect.Btn_Yaji_Right->GetNode().SetActive(HasPlayableMap(chapterId + 1));
}

// Returns the hub's own data by reference, so writes made through it are shared. The callback must
// be set and must not return null.
QuestUtil::SelectData& SelMainStoryCtrl::Selection() const { return *initParam.getSelectDataCB(); }
