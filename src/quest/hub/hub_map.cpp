#include "quest/hub/hub_map.h"

#include "assets/asset_manager.h"
#include "data/quest/quest_util.h"
#include "engine/base/waits.h"
#include "quest/hub/map_drag.h"
#include "quest/hub/quest_hub_gui.h"
#include "quest/hub/scene_quest.h"

namespace {

using Touch = ORVFW::Touch::Manager;
constexpr auto kOwner = AssetManager::OWNER::QuestSelector;

}  // namespace

HubMap::~HubMap() {
  OnReleaseTouchStart();
  OnReleaseTouchMove();
  OnReleaseTouchRelease();
}

Routine HubMap::LoadMapObject(std::string path) {
  AssetManager::LoadAssetData(path, kOwner);
  co_await Until([&] { return AssetManager::IsLoadFinishAssetData(path); });
}

Routine HubMap::InstantiateAssetData(Routine cb, std::string path) {
  loadAssetPath_ = path;
  co_await std::move(cb);
  const QuestUtil::SelectData& selection = *state_.selectData;
  if (QuestStaticChapter::IsMainStory(selection.questCategory)) {
    state_.mapBoxObject->SetActive(true);
    state_.instMapObj = AssetManager::InstantiateAssetData(loadAssetPath_, state_.mapBoxObject);
    if (state_.instMapObj && state_.instMapObj->HasRect()) {
      RectTransform& rect = state_.instMapObj->GetRect();
      rect.SetAnchors({0, 1}, {0, 1});
      rect.SetOffsets({0, 0}, {0, 0});
    }
  }
  requestSequenceInstantiateAssetData = {};
}

void HubMap::StartMapInstantiation(std::string path) {
  DestroyMap();
  runner_.Start(requestSequenceInstantiateAssetData, InstantiateAssetData(LoadMapObject(path), path));
}

void HubMap::StopInstantiation() { requestSequenceInstantiateAssetData.Stop(); }

void HubMap::DestroyMap() {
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
  if (state_.IsQuestGuide()) return;
  if (state_.selectData->questCategory == QuestStaticChapter::Category::MABRIN) return;
  if (quest_hub::IsTouchMoving(info.InitPosition, info.CurrentPosition)) state_.TouchMoving = true;
}

void HubMap::OnTouchRelease(const ORVFW::Touch::Info& /*info*/) {}

void HubMap::OnRegistTouchStart() {
  OnReleaseTouchStart();
  Touch::RegisterStart({this, &HubMap::OnTouchStart});
}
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
