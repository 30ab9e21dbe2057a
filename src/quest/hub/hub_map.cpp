/*
 * Keeps at most one main story map in the hub's map box and moves it with the player's finger.
 * StartMapInstantiation clears the old map, then runs a routine that waits for the asset, places
 * the instance in the box and hands its view to the main story panel. Map, vehicles and panel live
 * in the shared QuestHubState, while the asset path is kept here because the unload needs it. The
 * touch handlers act only between their register and release calls.
 */
#include "quest/hub/hub_map.h"

#include "assets/asset_manager.h"
#include "core/screen/safe_area_scaler.h"
#include "data/quest/quest_util.h"
#include "engine/base/waits.h"
#include "quest/hub/map_drag.h"
#include "quest/hub/quest_hub_gui.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "ui/quest/i_map_data.h"

namespace {

using Touch = ORVFW::Touch::Manager;
constexpr auto kOwner = AssetManager::OWNER::QuestSelector;

}  // namespace

// The touch manager holds handlers bound to this object, so they must be gone before it is.
HubMap::~HubMap() {
  OnReleaseTouchStart();
  OnReleaseTouchMove();
  OnReleaseTouchRelease();
}

Routine HubMap::LoadMapObject(std::string path) {
  AssetManager::LoadAssetData(path, kOwner);
  // The lambda may refer to path because the parameter was taken by value and lives in the
  // coroutine's frame until the wait ends.
  co_await Until([&] { return AssetManager::IsLoadFinishAssetData(path); });
}

Routine HubMap::InstantiateAssetData(Routine cb, std::string path) {
  loadAssetPath_ = path;
  co_await std::move(cb);
  // Read after the wait, so the category at the end of the load decides. Outside the main story no
  // map is made.
  const QuestUtil::SelectData& selection = *state_.selectData;
  if (QuestStaticChapter::IsMainStory(selection.questCategory)) {
    state_.mapBoxObject->SetActive(true);
    state_.instMapObj = AssetManager::InstantiateAssetData(loadAssetPath_, state_.mapBoxObject);
    if (state_.instMapObj && state_.instMapObj->HasRect() && state_.mapBoxObject->HasRect()) {
      // Held by its top-left corner, as large as the box, which is what the map's pages are laid out in.
      const Vec2 box = state_.mapBoxObject->GetRect().Size();
      // With both anchors on one point, the size delta is the size itself: a box of 1280 by 720
      // gives a map of 1280 by 720.
      RectTransform& rect = state_.instMapObj->GetRect();
      rect.SetAnchors({0, 1}, {0, 1});
      rect.SetPivot({0, 1});
      rect.SetAnchoredPosition({0, 0});
      rect.SetSizeDelta(box);
    }
    if (state_.instMapObj && state_.selMainStoryCtrl) {
      state_.selMainStoryCtrl->SetMapData(SelMainStoryCtrl::SetupMapGUI(*state_.instMapObj, state_.instCarObjList));
      // Called after SetMapData, since the listener draws the map that the panel has just
      // received.
      if (onMapReady) onMapReady();
    }
  }
  requestSequenceInstantiateAssetData = {};
}

// The order matters. DestroyMap unloads by loadAssetPath_, so it must run before the new path is
// stored, and it destroys the listed vehicles, so the new ones are created after it. Stopping the
// earlier routine keeps a late load from placing a second map.
void HubMap::StartMapInstantiation(std::string path) {
  DestroyMap();
  state_.instCarObjList = IMapData::CreateCarObjList(*state_.mapBoxObject);
  requestSequenceInstantiateAssetData.Stop();
  loadAssetPath_ = path;
  requestSequenceInstantiateAssetData = StartRoutine(InstantiateAssetData(LoadMapObject(path), path));
}

// Can be called with no map present, as each step checks for what it discards. It does not stop a
// running load.
void HubMap::DestroyMap() {
  // The box holds one map: a large event's, which stays when its panel is put away, goes too.
  if (EventPanel* large = state_.EventPanelOf(EventPanel::Kind::kLargeScale)) large->DestroyMap();
  // The panel lets go of its map view before the nodes behind it are destroyed.
  if (state_.selMainStoryCtrl) state_.selMainStoryCtrl->SetMapData(nullptr);
  if (state_.instMapObj) {
    state_.instMapObj->Destroy();
    AssetManager::UnloadAssetData(loadAssetPath_, kOwner);
  }
  state_.instMapObj = nullptr;
  for (const Ref<Node>& car : state_.instCarObjList) {
    if (car) car->Destroy();
  }
  state_.instCarObjList.clear();
}

void HubMap::SetActiveQuestMapData(bool flag) {
  state_.guiData->SetActive(flag);
  state_.mapBoxObject->SetActive(flag);
  QuestHubGui::SetBackBlur(true);
}

void HubMap::OnTouchStart(const ORVFW::Touch::Info& /*info*/) { state_.TouchMoving = false; }

void HubMap::OnTouchMove(const ORVFW::Touch::Info& info) {
  using Category = QuestStaticChapter::Category;
  const Category category = state_.selectData->questCategory;
  // The map stays still during the quest guide, in this category and, by the next test, under an
  // open chapter select.
  if (state_.IsQuestGuide() || category == Category::MABRIN) return;
  if (state_.guiData->chapterSelectRoot->IsActive()) return;
  if (!state_.selMainStoryCtrl || !state_.selMainStoryCtrl->MapData()) return;
  const auto& map = *state_.selMainStoryCtrl->MapData();
  if (!map.mapObj) return;
  // Measured from where the touch began, not from the last frame. This only marks the touch as a
  // drag; the layers below move even before the mark is set.
  if (quest_hub::IsTouchMoving(info.InitPosition, info.CurrentPosition)) {
    state_.TouchMoving = true;
    state_.selMainStoryCtrl->SetTouchMoving(true);
  }
  const Ref<Node> background = map.bgObj ? map.bgPicture : nullptr;
  if (!background || !background->HasRect()) return;
  // Half the background's width over the screen's: 3000 on a screen of 1500 gives a factor of 1.
  const float factor = background->GetRect().SizeDelta().x * 0.5F / static_cast<float>(SafeAreaScaler::ScreenWidth());
  const Node& box = *state_.mapBoxObject;
  const bool cutOut = IsiPhoneX(box);
  const float limit = quest_hub::MapLeftLimit(cutOut, box.HasRect() ? box.GetRect().OffsetMax().x : 0);
  const auto drag = [&](Node& layer) {
    const Vec3 at = layer.LocalPosition();
    layer.SetLocalPosition({quest_hub::DraggedX(at.x, info.DeltaPosition.x, factor, limit), at.y, 0});
  };
  drag(*map.mapObj);
  // Only in this category does the background layer move along; otherwise the map layer moves
  // alone.
  if (category == Category::STORY && map.bgObj) drag(*map.bgObj);
}

// TouchMoving is left as it is when the finger lifts; OnTouchStart clears it for the next touch.
void HubMap::OnTouchRelease(const ORVFW::Touch::Info& /*info*/) {}

void HubMap::OnRegistTouchStart() {
  OnReleaseTouchStart();
  Touch::RegisterStart({this, &HubMap::OnTouchStart});
}
// Must name the same object and method as the registration, since that pair is what identifies the
// handler.
void HubMap::OnReleaseTouchStart() { Touch::UnRegisterStart({this, &HubMap::OnTouchStart}); }
void HubMap::OnRegistTouchMove() {
  OnReleaseTouchMove();
  Touch::RegisterMove({this, &HubMap::OnTouchMove});
}
void HubMap::OnReleaseTouchMove() { Touch::UnRegisterMove({this, &HubMap::OnTouchMove}); }
void HubMap::OnRegistTouchRelease() {
  OnReleaseTouchRelease();
  Touch::RegisterRelease({this, &HubMap::OnTouchRelease});
}
void HubMap::OnReleaseTouchRelease() { Touch::UnRegisterRelease({this, &HubMap::OnTouchRelease}); }

// A left offset of -44 gives true, 0 gives false, and so does a node without a rectangle.
bool HubMap::IsiPhoneX(const Node& go) { return go.HasRect() && go.GetRect().OffsetMin().x < 0; }
