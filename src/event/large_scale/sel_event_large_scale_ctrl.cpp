/*
 * Places a large event's map in a box node, keeps its points in step with the quest data and lets
 * a finger drag it. Init builds the side panel and ends in Setup, which registers touches and
 * either shows the map still placed or starts PlaceMap. That routine loads the asset, builds the
 * view and fills it through SetupMapData, which UpdateDecoration calls again for later refreshes.
 * The view behind MapData() is shared by nearly everything here and goes with the map in
 * DiscardMap, so methods check it first and RequestOpenQuestByItem looks its route up again after
 * each wait.
 */
#include "event/large_scale/sel_event_large_scale_ctrl.h"

#include "assets/asset_manager.h"
#include "core/scene/scene_manager.h"
#include "core/screen/safe_area_scaler.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/mission/data_manager_mission.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_gacha_args.h"
#include "data/scene_args/scene_mission_args.h"
#include "data/scene_args/scene_quest_args.h"
#include "engine/base/collections.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/shaders.h"
#include "event/common/event_panel_parts.h"
#include "ui/effects/text_effects.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/help/help_window_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

REGISTER_COMPONENT(SelEventLargeScaleCtrl);

namespace {

using Touch = ORVFW::Touch::Manager;
// Loading and unloading must name the same owner, so both take it from here.
constexpr auto kOwner = AssetManager::OWNER::QuestSelector;
constexpr Color kRouteOff = {0.5F, 0.5F, 0.5F, 1};
constexpr Color kRouteOn = {1, 1, 1, 1};

DataManagerQuest& Quests() { return DataManager::DmQuest(); }

// Null stands for an event without a record; SettingsOf and MapBgFilePath answer it with their
// defaults.
const LargeEventData* RecordOf(int eventId) {
  const auto record = DataManager::DmEvent().GetLargeEventData(eventId);
  return record ? &*record : nullptr;
}

// A null material takes the grey off again, so one call serves both directions.
void SetGrey(const Ref<Node>& node, const Shared<gfx::Material>& grey) {
  if (!node) return;
  if (auto* graphic = node->Peek<ui::Graphic>()) graphic->material = grey;
}

Vec2 ScreenSize() {
  return {static_cast<float>(SafeAreaScaler::ScreenWidth()), static_cast<float>(SafeAreaScaler::ScreenHeight())};
}

// The box reaches past its anchors on the left on a screen with a cut-out.
bool IsCutOut(const Node& box) { return box.HasRect() && box.GetRect().OffsetMin().x < 0; }

// Arguments that bring the player back to this event's panel after a visit to the gacha or mission
// scene.
Shared<SceneQuestArgs> BackToPanel(int eventId, const Ref<Node>& panel) {
  auto back = MakeShared<SceneQuestArgs>();
  back->category = QuestStaticChapter::Category::EVENT;
  back->selectEventId = eventId;
  back->backSequenceGameObject = panel;
  return back;
}

}  // namespace

SelEventLargeScaleCtrl::PointSelectGUI::PointSelectGUI(Node& root) : View(root) {
  Txt_Term->SetText("");
  if (missionNew) missionNew->SetActive(false);
}

void SelEventLargeScaleCtrl::GUI::SetupMapData(Node& mapObj, std::vector<Ref<Node>> carObj, int chapterId) {
  // The old view is destroyed before the new one is built; the assignment alone would build the
  // new one while the old still exists.
  mapData.reset();
  mapData = std::make_unique<MapDataGUI>(mapObj, std::move(carObj), chapterId);
}

// The touch manager holds handlers bound to this object, so they must be gone before it is.
SelEventLargeScaleCtrl::~SelEventLargeScaleCtrl() { ReleaseTouches(); }

// Order matters here: the grey material, the callbacks and the panel must exist before Setup runs,
// since Setup can refresh the map at once and that refresh uses all three.
void SelEventLargeScaleCtrl::Init(InitParam init, SetupParam setup) {
  material = MakeShared<gfx::Material>(ui::kGrayscaleShader);
  initParam = std::move(init);
  mapBoxObject = initParam.mapBoxObject;
  Node& root = Resources::Instantiate(PointSelectGUI::kPlaces[0].templatePath, GetNode());
  GuiData_.emplace(root);
  root.SetActive(false);
  // The side panel is one of the hub's views.
  if (initParam.selectObjsCB) initParam.selectObjsCB();
  PointSelectGUI& gui = GuiData_->pointSelect;
  for (const Ref<CguiButtonCtrl>& button : {gui.Btn_ShopEvent, gui.Btn_Gacha, gui.Btn_Mission}) {
    button->AddOnClickListener({this, &SelEventLargeScaleCtrl::OnClickButton}, CguiButtonCtrl::SoundType::DEFAULT);
  }
  Setup(std::move(setup));
}

// Runs once from Init and may run again for another event on the same object. Everything taken
// from the event is therefore set anew before the map is looked at.
void SelEventLargeScaleCtrl::Setup(SetupParam setup) {
  setupParam = std::move(setup);
  // Each event's point icons lie in its own chapter's folder.
  pathEventChapterId = ChapterId();
  settings_ = LargeScaleRules::SettingsOf(RecordOf(EventId()));
  TouchMoving = false;
  // Kept apart from setupParam for PlayLastBGM.
  lastEventId = EventId();
  if (GuiData_ && setupParam.eventData) {
    EventPanelParts::ShowBanner(*GuiData_->pointSelect.EventBanner, *setupParam.eventData);
  }
  const int eventId = EventId();
  // The callback carries the id by value and does not touch this object, so it can run whenever
  // the help is due.
  EventPanelParts::OpenHelpOnFirstVisit(setupParam.eventData, Unowned([eventId] { OpenHelpWindow(eventId); }));
  RegisterTouches();
  // Back from party selection, which kept it behind, the event's map is still placed and shows again as it was left.
  if (!setupParam.pickedOnQuestTop && instMapObj_ && loadedPath_ == LoadAssetPath() &&
      placedChapterId_ == ChapterId()) {
    mapBoxObject->SetActive(true);
    const int mapId = initParam.getSelectMapIdCB ? initParam.getSelectMapIdCB() : 0;
    // With false, the new marks rest on their last frame instead of playing their entrance again.
    SetupMapData(false, initParam.pointTouchCB, ChapterId(), mapId);
    return;
  }
  // The handle placeMap_ lets Dest and DestroyMap stop the routine while it still waits for the
  // asset.
  runner_.Start(placeMap_, PlaceMap());
}

Routine SelEventLargeScaleCtrl::LoadMapObject(Ref<Node> go) {
  const std::string path = LoadAssetPath();
  mapBoxObject = std::move(go);
  // The wait below has its own copy of the path, so a later Setup for another event cannot change
  // what it waits for.
  AssetManager::LoadAssetData(path, kOwner);
  co_await Until([path] { return AssetManager::IsLoadFinishAssetData(path); });
}

// Clears the old map, loads and instantiates the new one, then builds and fills its view. The
// steps after the load run only once the asset has arrived, so the routine can be stopped in
// between with nothing instantiated yet.
Routine SelEventLargeScaleCtrl::PlaceMap() {
  DiscardMap();
  if (!mapBoxObject) {
    // Without a box there is no map to wait for, yet the hub must still be told to go on, or the
    // view picked on the quest top would never follow.
    if (initParam.reqNextSequenceCB && setupParam.pickedOnQuestTop) initParam.reqNextSequenceCB();
    co_return;
  }
  co_await LoadMapObject(mapBoxObject);
  // The path is stored because DiscardMap has to unload this asset even when setupParam already
  // names another event. Together with the chapter it also tells Setup whether the placed map can
  // be used again.
  loadedPath_ = LoadAssetPath();
  placedChapterId_ = ChapterId();
  mapBoxObject->SetActive(true);
  instCarObjList_ = IMapData::CreateCarObjList(*mapBoxObject);
  instMapObj_ = AssetManager::InstantiateAssetData(loadedPath_, mapBoxObject);
  if (instMapObj_ && instMapObj_->HasRect()) {
    RectTransform& rect = instMapObj_->GetRect();
    // Anchored and pivoted at the top left, the map moves left with a falling x and up with a
    // rising y. The bounds in LargeScaleRules::AdjustPosition count on these directions.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({0, 0});
  }
  // With no playable map in the chapter the art is placed but no view is built, and the methods
  // that need one return early.
  if (instMapObj_ && GuiData_ && !Quests().GetPlayableMapIdList(ChapterId()).empty()) {
    GuiData_->SetupMapData(*instMapObj_, instCarObjList_, ChapterId());
    const int mapId = initParam.getSelectMapIdCB ? initParam.getSelectMapIdCB() : 0;
    const bool questTop = initParam.checkQuestTopCB && initParam.checkQuestTopCB();
    SetupMapData(questTop, initParam.pointTouchCB, ChapterId(), mapId);
    // Comes after SetupMapData, which has centred and clamped the layers, so on a fresh placement
    // the event's offset has the last word for layers with a rect.
    SetupMapOffset();
  }
  // Picked on the quest top, the view shows once its map is there; a restore has chosen the panel to show already.
  if (initParam.reqNextSequenceCB && setupParam.pickedOnQuestTop) initParam.reqNextSequenceCB();
}

void SelEventLargeScaleCtrl::DestroyMap() {
  // Stopped first, since a routine still waiting for its asset would otherwise place a map after
  // this call.
  placeMap_.Stop();
  DiscardMap();
}

void SelEventLargeScaleCtrl::SetActiveMap(bool shown) {
  if (instMapObj_) instMapObj_->SetActive(shown);
}

// Drops the view before the nodes it refers to. Calling it with nothing placed does no harm: each
// step checks for its object, and the asset is unloaded only when an instance was made from it.
void SelEventLargeScaleCtrl::DiscardMap() {
  if (GuiData_) GuiData_->mapData.reset();
  if (instMapObj_) {
    instMapObj_->Destroy();
    AssetManager::UnloadAssetData(loadedPath_, kOwner);
  }
  instMapObj_ = nullptr;
  for (const Ref<Node>& car : instCarObjList_) {
    if (car) car->Destroy();
  }
  instCarObjList_.clear();
}

// Leaves the screen but keeps the placed map, unlike DestroyMap, so that Setup can show it again
// without loading.
void SelEventLargeScaleCtrl::Dest() {
  ReleaseTouches();
  placeMap_.Stop();
  if (GuiData_) GuiData_->pointSelect.baseObj->SetActive(false);
}

// A route and a quest map belong together when the node's name equals mapObjName. The pointer
// leads into the current view and ends with it, so it must not be kept across a wait.
const MapPointRouteGUI* SelEventLargeScaleCtrl::RouteOf(const QuestStaticMap& map) const {
  const MapDataGUI* view = MapData();
  if (!view) return nullptr;
  return FindWhere(view->mapPointRoutes,
                   [&](const MapPointRouteGUI& route) { return route.GetName() == map.mapObjName; });
}

// Brings every point, the route colours, the car and the background in line with the quest data.
// It can be called again on the same view. startMarkAE chooses whether new marks play their
// entrance or stand on its last frame.
void SelEventLargeScaleCtrl::SetupMapData(bool startMarkAE, const PointTouchCB& pointTouchCB, int chapterId,
                                          int mapId) {
  MapDataGUI* view = MapData();
  if (!view) return;
  const std::vector<int> playable = Quests().GetPlayableMapIdList(chapterId);
  const Shared<QuestStaticChapter> chapter = ValueOr(Quests().QuestStaticData->chapterDataMap, chapterId);
  if (!chapter) return;
  for (const MapPointRouteGUI& route : view->mapPointRoutes) {
    const auto* found = FindWhere(chapter->mapDataList, [&](const Shared<QuestStaticMap>& candidate) {
      return candidate->mapObjName == route.GetName();
    });
    // A route that no map of the chapter names is left as the art has it.
    if (!found) continue;
    const QuestStaticMap& map = **found;
    const MapPointGUI& point = route.mapPoint;
    const std::string id = std::to_string(map.mapId);
    point.pointObj->SetName(id);
    point.pointRtf->SetName(id);
    if (point.pointRtf->HasRect()) point.pointRtf->GetRect().SetSizeDelta(Vec2(kPointTouchSize));
    PrjUtil::AddTouchEventTrigger(*point.pointRtf, pointTouchCB);
    UpdateMaterial(playable, route, map);
    point.Txt_MapName->SetText(map.mapName);
    UpdateNewMark(route, map, playable, startMarkAE);
    UpdateLock(route, map);
    const QuestUIMapInfo info = QuestUIMapInfo::GetQuestUIMapInfo(map.mapId, TimeStampInScene(), EventId());
    // Hidden first, so that a refresh after the reward was taken also removes the pop-up.
    point.ItemPop->GetNode().SetActive(false);
    if (info.pickupRewardItem.id != 0 && !info.isGetPickupRewardItem) {
      point.ItemPop->GetNode().SetActive(true);
      point.ItemPop->ExPlayAnimation(ExCguiStatus::LOOP);
      point.Icon_Item->Setup(info.pickupRewardItem.staticData, {.useFrame = false});
    }
  }
  UpdateRouteColor(playable);
  // The car stands on the selected map, else on the first route's point.
  const MapPointRouteGUI* target = nullptr;
  // The selected id may be 0 or belong to another chapter; in either case the car falls back to
  // the first route.
  if (Contains(playable, mapId)) {
    if (const auto map = ValueOr(Quests().QuestStaticData->mapDataMap, mapId); map && map->chapterId == chapterId) {
      target = RouteOf(*map);
    }
  }
  if (!target && !view->mapPointRoutes.empty()) target = &view->mapPointRoutes.front();
  if (target && view->mapCar) {
    // The car has to be moved before CentreOnCar, which reads its position.
    view->mapCar->GetNode().SetPosition(target->baseObj->Position());
    view->SetCarObjType(static_cast<IMapData::QuestCarType>(LargeScaleRules::CarTypeOf(chapterId)));
    view->PlayCarAnim();
  }
  CentreOnCar();
  if (view->bgTexture) {
    view->bgTexture->SetRawImage(LargeScaleRules::MapBgFilePath(RecordOf(EventId()), *Quests().QuestDynamicData));
  }
  // Centring pays no heed to the map's range, so a car near an edge would show empty space beyond
  // the art; the clamp pulls the layers back.
  if (view->mapObj) view->mapObj->SetLocalPosition(AdjustPosition(view->mapObj->LocalPosition()));
  if (view->bgObj) view->bgObj->SetLocalPosition(AdjustPosition(view->bgObj->LocalPosition()));
}

// Gives both layers the same position, computed from the car's place within its parent. The result
// is a position and not a step, so repeated calls do not add up.
void SelEventLargeScaleCtrl::CentreOnCar() const {
  const MapDataGUI* view = MapData();
  if (!view || !view->mapCar || !view->mapObj) return;
  for (const Ref<Node>& layer : {view->mapObj, view->bgObj}) {
    if (layer) layer->SetLocalPosition({0, 0, 0});
  }
  const Node& car = view->mapCar->GetNode();
  // A car without a rect has no anchored position, so its local one is used.
  const Vec2 at = car.HasRect() ? car.GetRect().AnchoredPosition() : Vec2(car.LocalPosition());
  const Vec2 screen = ScreenSize();
  const Vec2 moved = LargeScaleRules::CentredOnCar(at, {static_cast<int>(screen.x), static_cast<int>(screen.y)});
  for (const Ref<Node>& layer : {view->mapObj, view->bgObj}) {
    if (layer) layer->SetLocalPosition({moved.x, moved.y, 0});
  }
}

// Sets the lock and its reason from the map's current state. The routine for opening by item calls
// it again after the answer, so it must be able to show a lock as well as remove one.
void SelEventLargeScaleCtrl::UpdateLock(const MapPointRouteGUI& route, const QuestStaticMap& map) {
  const MapPointGUI& point = route.mapPoint;
  const QuestUIMapInfo info = QuestUIMapInfo::GetQuestUIMapInfo(map.mapId, TimeStampInScene(), EventId());
  const LargeScaleRules::LockReason reason = LargeScaleRules::LockReasonOf(info);
  // With no reason the sprite keeps its former picture, as the mark is switched off below.
  if (reason != LargeScaleRules::LockReason::kNone) point.Mark_LockReason->Replace(ToInt(reason));
  const int mapId = map.mapId;
  // The callback hands over the id alone, because the reference to the map need not last until the
  // lock calls back.
  point.markLockCtrl->Setup(
      {.releaseFlag = false,
       .text = "",
       .updateUserFlagDataCallback = {this,
                                      [this, mapId] { runner_.Start(openByItem_, RequestOpenQuestByItem(mapId)); }},
       .updateConditionCallback = [] { return false; }},
      false);
  if (!info.isLockByItem && !info.isLockByTime) {
    point.markLockCtrl->SetActive(false);
    // Takes the lock's own state after the switch, so the reason follows the lock.
    point.Mark_LockReason->GetNode().SetActive(point.markLockCtrl->IsActive());
  } else {
    point.markLockCtrl->SetActive(true);
    point.Mark_LockReason->GetNode().SetActive(true);
  }
}

void SelEventLargeScaleCtrl::UpdateMaterial(const std::vector<int>& playable, const MapPointRouteGUI& route,
                                            const QuestStaticMap& map) const {
  const MapPointGUI& point = route.mapPoint;
  // A point is grey when its map is not playable, and also when it is playable but its start still
  // lies ahead in scene time.
  const bool grey = !Contains(playable, map.mapId) || IsEnableGrayscale(map);
  const Shared<gfx::Material> shown = grey ? material : nullptr;
  SetGrey(point.Txt_MapName->GetNode().Parent(), shown);
  SetGrey(point.Tex->GetNode(), shown);
  // The outline under the name is optional; where it exists, its colour set must change with the
  // grey.
  if (const Ref<CguiGradientCtrl> outline = point.Txt_MapName->GetNode().Get<CguiGradientCtrl>()) {
    outline->SetGameObjectById(grey ? "Disable" : "Normal");
  }
}

bool SelEventLargeScaleCtrl::IsEnableGrayscale(const QuestStaticMap& mapData) const {
  // The comparison is strict, so at the very moment of the start the map is already in colour.
  return TimeStampInScene() < mapData.StartDateTime;
}

bool SelEventLargeScaleCtrl::IsExistsMapId(const std::vector<int>& playableMapIdList, const QuestStaticMap& mapData) {
  return Contains(playableMapIdList, mapData.mapId);
}

// Gathers what MarksOf needs, then applies its answer to the nodes. A chapter missing from the
// tables passes no marker type, which MarksOf treats as the default variant.
void SelEventLargeScaleCtrl::UpdateNewMark(const MapPointRouteGUI& route, const QuestStaticMap& map,
                                           const std::vector<int>& playable, bool startMarkAE) const {
  const MapPointGUI& point = route.mapPoint;
  const bool open = Contains(playable, map.mapId);
  const Shared<QuestStaticChapter> chapter = ValueOr(Quests().QuestStaticData->chapterDataMap, map.chapterId);
  const std::optional<int> markerType = chapter ? std::optional(chapter->MarkerType) : std::nullopt;
  const LargeScaleRules::Marks marks =
      LargeScaleRules::MarksOf(map, *Quests().QuestDynamicData, open, IsEnableGrayscale(map),
                               !playable.empty() && playable.back() == map.mapId, markerType);
  CguiAECtrl& mark = *point.Mark_NewPoint;
  mark.GetNode().SetActive(marks.newShown);
  // The variant is swapped before the animation starts or is set to its last frame.
  if (const Ref<CguiReplaceAECtrl> variant = mark.GetNode().Get<CguiReplaceAECtrl>()) variant->Replace(marks.variant);
  if (marks.newShown) {
    if (startMarkAE) {
      mark.PlayAnimation(CguiAECtrl::AmimeType::START);
    } else {
      mark.PauseAnimationLastFrame(CguiAECtrl::AmimeType::START);
    }
  }
  point.Mark_Complete->SetActive(marks.complete);
  route.SetActive(marks.visible, false);
}

// Switches every line off first and then lights those of playable maps, so a map that has closed
// since the last call goes dark too. Without the chapter all lines stay dark.
void SelEventLargeScaleCtrl::UpdateRouteColor(const std::vector<int>& playable) const {
  const MapDataGUI* view = MapData();
  if (!view) return;
  const Shared<QuestStaticChapter> chapter = ValueOr(Quests().QuestStaticData->chapterDataMap, ChapterId());
  for (const MapPointRouteGUI& route : view->mapPointRoutes) {
    for (const Ref<BezierLine>& line : route.routeList) line->SetColor(kRouteOff);
  }
  if (!chapter) return;
  for (const MapPointRouteGUI& route : view->mapPointRoutes) {
    const auto* map = FindWhere(chapter->mapDataList, [&](const Shared<QuestStaticMap>& candidate) {
      return candidate->mapObjName == route.GetName();
    });
    if (!map || !Contains(playable, (*map)->mapId)) continue;
    for (const Ref<BezierLine>& line : route.routeList) line->SetColor(kRouteOn);
  }
}

// Turns the lines themselves on or off and leaves their colour to UpdateRouteColor. Lines of a map
// that is not playable are not touched.
void SelEventLargeScaleCtrl::SwitchRouteColor(const MapPointRouteGUI& route, const std::vector<int>& playable,
                                              const QuestStaticMap& map, bool sw) {
  if (!Contains(playable, map.mapId)) return;
  for (const Ref<BezierLine>& line : route.routeList) line->SetEnabled(sw);
}

void SelEventLargeScaleCtrl::SetupMapOffset() const {
  const MapDataGUI* view = MapData();
  if (!view) return;
  for (const Ref<Node>& layer : {view->mapObj, view->bgObj}) {
    if (layer && layer->HasRect()) layer->GetRect().SetAnchoredPosition(settings_.mapOffset);
  }
}

float SelEventLargeScaleCtrl::GetSafeAreaX(const Node& mapBoxObject) {
  // OffsetMax().x is negative when the box ends short of its right anchor, which then lowers the
  // sum on a screen with a cut-out.
  return LargeScaleRules::GetSafeAreaX(IsCutOut(mapBoxObject),
                                       mapBoxObject.HasRect() ? mapBoxObject.GetRect().OffsetMax().x : 0);
}

float SelEventLargeScaleCtrl::GetSafeAreaY(const Node& mapBoxObject) {
  return LargeScaleRules::GetSafeAreaY(IsCutOut(mapBoxObject));
}

Vec3 SelEventLargeScaleCtrl::AdjustPosition(Vec3 pos) const {
  // Without a box there are no bounds to measure, so the position passes unchanged.
  if (!mapBoxObject) return pos;
  // The offset gives way on a screen with a cut-out.
  const Vec2 offset = IsCutOut(*mapBoxObject) ? Vec2(0, 0) : settings_.mapOffset;
  return LargeScaleRules::AdjustPosition(pos, settings_.mapRangeSize, GetSafeAreaX(*mapBoxObject),
                                         GetSafeAreaY(*mapBoxObject), offset);
}

// Releases first, since Setup may run several times and a second registration would otherwise join
// the first.
void SelEventLargeScaleCtrl::RegisterTouches() {
  ReleaseTouches();
  Touch::RegisterStart({this, &SelEventLargeScaleCtrl::OnTouchStart});
  Touch::RegisterMove({this, &SelEventLargeScaleCtrl::OnTouchMove});
  Touch::RegisterRelease({this, &SelEventLargeScaleCtrl::OnTouchRelease});
}

// Each handler is removed by the same object and method it was registered with. It also runs when
// nothing is registered, as on the first Setup.
void SelEventLargeScaleCtrl::ReleaseTouches() {
  Touch::UnRegisterStart({this, &SelEventLargeScaleCtrl::OnTouchStart});
  Touch::UnRegisterMove({this, &SelEventLargeScaleCtrl::OnTouchMove});
  Touch::UnRegisterRelease({this, &SelEventLargeScaleCtrl::OnTouchRelease});
}

void SelEventLargeScaleCtrl::OnTouchStart(const ORVFW::Touch::Info& /*info*/) { TouchMoving = false; }

// Moves the map and background by the same finger step, each from its own place, and clamps each
// on its own. Nothing moves during chapter selection or while this view is hidden.
void SelEventLargeScaleCtrl::OnTouchMove(const ORVFW::Touch::Info& info) {
  if (initParam.checkChapterSelectSequenceCB && initParam.checkChapterSelectSequenceCB()) return;
  const MapDataGUI* view = MapData();
  if (!view || !view->mapObj || !IsShown()) return;
  const Vec2 moved = info.CurrentPosition - info.InitPosition;
  // Compares squared lengths and measures from where the touch began, so many small steps add up
  // to a drag. Once set, the flag stays until the next touch starts, even if the finger returns.
  if (glm::dot(moved, moved) > QuestUtil::MOVING_SQR_MAGNITUDE) TouchMoving = true;
  const Ref<Node>& background = view->bgPicture;
  // Without a background picture the size is zero, so the drag adds nothing and the layers are
  // merely clamped.
  const Vec2 size = background && background->HasRect() ? background->GetRect().Size() : Vec2(0, 0);
  const Vec2 screen = ScreenSize();
  for (const Ref<Node>& layer : {view->mapObj, view->bgObj}) {
    if (!layer) continue;
    const Vec3 at = layer->LocalPosition();
    const Vec2 dragged =
        LargeScaleRules::DraggedPosition({at.x, at.y}, info.DeltaPosition, settings_.mapDirection, size, screen);
    layer->SetLocalPosition(AdjustPosition({dragged.x, dragged.y, 0}));
  }
}

void SelEventLargeScaleCtrl::RemoveTouchEventTriggger(int /*chapterId*/) const {
  if (const MapDataGUI* view = MapData()) {
    for (const MapPointRouteGUI& route : view->mapPointRoutes) {
      if (route.mapPoint.pointRtf) PrjUtil::RemoveTouchEventTrigger(*route.mapPoint.pointRtf);
    }
  }
}

// Sends no request itself: it starts the lock's animation, and the request belongs to the callback
// that UpdateLock gave the lock.
void SelEventLargeScaleCtrl::RequestUseUnlockItem(int mapId) {
  const auto map = ValueOr(Quests().QuestStaticData->mapDataMap, mapId);
  const MapPointRouteGUI* route = map ? RouteOf(*map) : nullptr;
  if (!route) return;
  route->mapPoint.markLockCtrl->StartAEForce();
}

// Asks for the map to be opened with an item and then redraws that one point and the route
// colours. Touches stay masked for the whole run, the extra frame at the end included.
Routine SelEventLargeScaleCtrl::RequestOpenQuestByItem(int mapId) {
  CanvasManager::SetEnableCmnTouchMask(true);
  // Also when the map is left before the answer, which stops this routine.
  const ScopeGuard unmask([] { CanvasManager::SetEnableCmnTouchMask(false); });
  const auto map = ValueOr(Quests().QuestStaticData->mapDataMap, mapId);
  const MapPointRouteGUI* route = map ? RouteOf(*map) : nullptr;
  // The reason is hidden while the request is under way; UpdateLock decides below whether it
  // returns.
  if (route) route->mapPoint.Mark_LockReason->GetNode().SetActive(false);
  Quests().RequestOpenQuestByItem(mapId);
  // Answered or refused, the map shows what the data hold.
  co_await RequestsAnswered();
  // The view may have been rebuilt during the wait, which would leave the old pointer dangling, so
  // the route is looked up afresh.
  route = map ? RouteOf(*map) : nullptr;
  if (!route) co_return;
  const std::vector<int> playable = Quests().GetPlayableMapIdList(ChapterId());
  UpdateMaterial(playable, *route, *map);
  // With true a newly opened map plays the entrance of its new mark.
  UpdateNewMark(*route, *map, playable, true);
  // A refused request leaves the map locked: its lock shows again.
  UpdateLock(*route, *map);
  UpdateRouteColor(playable);
  // The lines are off for exactly one frame and come back below, provided the view still has the
  // route by then.
  SwitchRouteColor(*route, playable, *map, false);
  co_await NextFrame();
  route = RouteOf(*map);
  if (route) SwitchRouteColor(*route, playable, *map, true);
}

// Locks, grey points and marks go by this clock, which the owner can replace; the period text in
// UpdateDecoration uses the real time instead.
DateTime SelEventLargeScaleCtrl::TimeStampInScene() const {
  return initParam.getTimeStampInSceneCB ? initParam.getTimeStampInSceneCB() : TimeManager::Now();
}

// Refreshes the side panel and, if a view exists, the map. The help window learns of the event
// first, so that happens even when there is no panel or event data.
void SelEventLargeScaleCtrl::UpdateDecoration() {
  CanvasManager::HdlHelpWindowCtrl().SetCurrentOpenHelpByLarge(true, EventId());
  if (!GuiData_) return;
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(EventId());
  if (!event) return;
  const PointSelectGUI& gui = GuiData_->pointSelect;
  EventPanelParts::ShowBanner(*gui.EventBanner, *event);
  const Shared<QuestStaticChapter> chapter = ValueOr(Quests().QuestStaticData->chapterDataMap, event->eventChapterId);
  // The term comes from the first group of the chapter's first map; if either list is empty, the
  // text stays as it was.
  if (chapter && !chapter->mapDataList.empty() && !chapter->mapDataList.front()->questGroupList.empty()) {
    const auto& group = chapter->mapDataList.front()->questGroupList.front();
    gui.Txt_Term->SetText(LargeScaleRules::TermText(group->startTime(), group->endTime(), TimeManager::Now()));
  }
  QuestUtil::ShowEventCoins(gui.itemOwnBases, *event);
  const int missions = DataManager::DmMission().GetUserClearEventMissionNum(event->eventId);
  // The badge lies two levels above its number and disappears when there are no cleared missions
  // to show.
  if (const Ref<Node> badge = gui.Txt_Mission_Num->GetNode().Parent()->Parent()) badge->SetActive(missions > 0);
  gui.Txt_Mission_Num->SetText(std::to_string(missions));
  gui.Btn_Gacha->GetNode().SetActive(event->eventGachaId != 0);
  // While PlaceMap is still loading there is no view, and that routine fills the map itself once
  // it is ready.
  if (MapData()) {
    const int mapId = initParam.getSelectMapIdCB ? initParam.getSelectMapIdCB() : 0;
    const bool questTop = initParam.checkQuestTopCB && initParam.checkQuestTopCB();
    SetupMapData(questTop, initParam.pointTouchCB, ChapterId(), mapId);
  }
}

// The three buttons share this handler and are told apart by identity. The shop is a sequence of
// the same scene, while gacha and missions change the scene and therefore carry the arguments for
// the way back.
void SelEventLargeScaleCtrl::OnClickButton(CguiButtonCtrl& button) {
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(EventId());
  if (!event || !GuiData_) return;
  const PointSelectGUI& gui = GuiData_->pointSelect;
  if (&button == gui.Btn_ShopEvent.Get()) {
    if (initParam.reqShopSequenceCB) initParam.reqShopSequenceCB();
  } else if (&button == gui.Btn_Gacha.Get()) {
    auto open = MakeShared<GachaOpenParam>();
    // Read at the click from the event data, so it matches the id by which UpdateDecoration shows
    // or hides this button.
    open->gachaId = event->eventGachaId;
    open->resultNextSceneName = SceneName::SceneQuest;
    open->resultNextSceneArgs = BackToPanel(event->eventId, gui.baseObj);
    SceneManager::Instance()->SetNextScene(SceneName::SceneGacha, open);
  } else if (&button == gui.Btn_Mission.Get()) {
    auto open = MakeShared<MissionOpenParam>(MissionType::EVENTTOTAL, event->eventId);
    open->returnSceneName = SceneName::SceneQuest;
    open->resultNextSceneArgs = BackToPanel(event->eventId, gui.baseObj);
    SceneManager::Instance()->SetNextScene(SceneName::SceneMission, open);
  }
}

void SelEventLargeScaleCtrl::PlayBGM() const { PlayBGM(EventId()); }

void SelEventLargeScaleCtrl::PlayLastBGM() { PlayBGM(lastEventId); }

void SelEventLargeScaleCtrl::PlayBGM(int eventId) {
  // Going through SettingsOf gives an event without a record the default music.
  SoundManager::PlayBGM(LargeScaleRules::SettingsOf(RecordOf(eventId)).bgmFilePath);
}

std::vector<std::string> SelEventLargeScaleCtrl::GetTipsFilePath(int eventId) {
  // The pages are looked up by id and not taken from settings_, so the help can open for an event
  // other than the current one.
  return LargeScaleRules::SettingsOf(RecordOf(eventId)).tipsFilePath;
}

void SelEventLargeScaleCtrl::OpenHelpWindow(int eventId) {
  CanvasManager::HdlCmnFeedPageWindowCtrl().Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED, "活動的遊玩方式",
                                                 GetTipsFilePath(eventId));
}
