#include "treehouse/stage/tree_house_stage.h"

#include <algorithm>

#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "engine/base/diagnostics.h"
#include "engine/base/waits.h"
#include "render/stage/stage_time.h"
#include "treehouse/furniture/furniture_ctrl.h"
#include "treehouse/furniture/furniture_map.h"

namespace treehouse {

namespace {

constexpr auto kOwner = AssetManager::OWNER::TreeHouseStage;
// Of PrjUtil's weight for unused assets.
constexpr int kStageWeightDivisor = 10;
// The stage preset's interior lights: "Stage_Interiorlight_x" and "Chara_Interiorlight_x" share the key
// "_Interiorlight_x", the name without its first five characters.
constexpr std::string_view kStageLightPrefix = "Stage_Interiorlight_";
constexpr std::string_view kCharaLightPrefix = "Chara_Interiorlight_";
constexpr std::size_t kKeyStart = 5;
// A key that no stage has, so that the next choice applies whatever it finds.
const std::string kNoLight = "xyz";

std::string StagePathOf(int stageType) {
  return StagePresetCtrl::PackDataPath + TreeHouseStage::stagePath.at(stageType - 1);
}

}  // namespace

TreeHouseStage::TreeHouseStage(TreeHouseState& state, Node& field, gfx::Camera& camera)
    : state_(state), field_(field), camera_(camera), fade_(camera) {}

void TreeHouseStage::OnEnableScene() {
  stageCtrl = nullptr;
  stageLight.clear();
  hasStageLight_ = false;
  state_.stageType = StageTime::GetStageType(TimeManager::Now());
  // The entry waits for the first stage.
  Prepare(StageLoad(true));
}

bool TreeHouseStage::Update() {
  // A change of the time of day waits until no flow runs.
  if (IsLoading() || !state_.IsIdle()) return true;
  const int now = StageTime::GetStageType(TimeManager::Now());
  if (now == state_.stageType) {
    ChangeStageLight();
  } else {
    state_.stageType = now;
    load_ = StartRoutine(StageLoad(false));
  }
  return true;
}

bool TreeHouseStage::IsLoading() const { return Preparing() || static_cast<bool>(load_); }

Routine TreeHouseStage::StageLoad(bool ini) {
  fade_.SetEnabled(true);
  const std::string path = StagePathOf(state_.stageType);
  AssetManager::LoadAssetData(path, kOwner);
  loadingPath_ = path;
  if (ini) {
    fade_.Set(StageFade::kDark);
  } else {
    while (!fade_.StepTo(StageFade::kDark)) co_await NextFrame();
    fade_.Set(StageFade::kDark);
    // The papers and the paper pieces load again in the other time of day.
    for (FurnitureList* list : {&state_.room.furnitureList, &state_.otherFurniture}) {
      for (const Shared<FurnitureCtrl>& piece : *list) {
        if (piece->data->IsPaper()) piece->chgmdl = true;
      }
    }
    if (state_.paperList) {
      for (PaperCtrl& paper : *state_.paperList) paper.chgmdl = true;
    }
  }
  co_await Until([path] { return AssetManager::IsLoadFinishAssetData(path); });

  stageLight.clear();
  hasStageLight_ = false;
  if (stageCtrl) stageCtrl->GetNode().Destroy();
  PrjUtil::ReleaseMemory(PrjUtil::UnloadUnused / kStageWeightDivisor);
  const Ref<Node> preset = AssetManager::InstantiateAssetData(path, field_);
  stageCtrl = preset ? preset->Get<StagePresetCtrl>() : nullptr;
  if (stageCtrl) stageCtrl->Setting(camera_);
  AssetManager::AddLoadList(path, kOwner);
  loadingPath_.clear();
  co_await NextFrame();

  ReadStageLights();
  co_await Until([this] { return IsRoomShown(); });
  SwitchCeilingLights();
  lightName = kNoLight;
  ChangeStageLight();
  if (ini) {
    fade_.Set(StageFade::kDark);
    fade_.SetEnabled(false);
    co_return;
  }
  while (!fade_.StepTo(0)) co_await NextFrame();
  fade_.SetEnabled(false);
}

// That is the hour's doing, not the player's: the layouts that the room is compared with follow it, so that a leave or
// a visit sends no layout that nobody changed.
void TreeHouseStage::SwitchCeilingLights() {
  for (const Shared<FurnitureCtrl>& piece : state_.room.furnitureList) {
    if (piece->no < 0 || !piece->Is(FurnitureCtrl::Category::CEIL_LIGHT)) continue;
    piece->onoff = state_.IsNight();
    FollowSwitch(state_.furnitureMapSave, piece->no, piece->onoff);
    FollowSwitch(state_.furnitureMapEdit, piece->no, piece->onoff);
  }
}

void TreeHouseStage::ReadStageLights() {
  stageLight.clear();
  hasStageLight_ = stageCtrl != nullptr;
  if (!stageCtrl) return;
  for (const Ref<Node>& child : stageCtrl->GetNode().Children()) {
    const std::string& name = child->Name();
    const bool forStage = name.starts_with(kStageLightPrefix);
    if (!forStage && !name.starts_with(kCharaLightPrefix)) continue;
    LightPair& pair = stageLight[name.substr(kKeyStart)];
    (forStage ? pair.stage : pair.chara) = child->Get<gfx::Light>();
  }
  // A stage light without its own light for the characters lights them too.
  for (auto it = stageLight.begin(); it != stageLight.end(); ++it) {
    LightPair& pair = it.value();
    if (pair.chara || !pair.stage) continue;
    pair.chara = pair.stage;
    pair.stage->AddLayers({"FieldPlayer", "FieldPlayerAlpha"});
  }
}

bool TreeHouseStage::IsRoomShown() const {
  for (const FurnitureList* list : {&state_.room.furnitureList, &state_.otherFurniture}) {
    for (const Shared<FurnitureCtrl>& piece : *list) {
      if (!piece->mdl || (piece->data->IsPaper() && piece->chgmdl)) return false;
    }
  }
  if (!state_.paperList) return true;
  return std::ranges::all_of(*state_.paperList,
                             [](const PaperCtrl& paper) { return !paper.enable || (paper.mdl && !paper.chgmdl); });
}

const FurnitureCtrl* BurningCeilingLight(const FurnitureList& own, const FurnitureList& other) {
  using Category = FurnitureCtrl::Category;
  const auto find = [](const FurnitureList& list, bool placed) -> const FurnitureCtrl* {
    for (const Shared<FurnitureCtrl>& piece : list) {
      if (piece->Is(Category::CEIL_LIGHT) && piece->mdl && (placed ? piece->no > 0 : piece->no == 0))
        return piece.Get();
    }
    return nullptr;
  };
  if (const FurnitureCtrl* inHand = find(own, false)) return inHand;
  if (const FurnitureCtrl* placed = find(own, true)) return placed;
  return find(other, true);
}

void TreeHouseStage::ChangeStageLight() {
  if (!stageCtrl || !hasStageLight_) return;
  const FurnitureCtrl* ceiling = BurningCeilingLight(state_.room.furnitureList, state_.otherFurniture);
  const std::string key = ceiling && ceiling->onoff && stageLight.contains(ceiling->light) ? ceiling->light : "";
  if (key == lightName) return;
  lightName = key;
  const auto found = stageLight.find(key);
  const Ref<gfx::Light> stage = found != stageLight.end() ? found->second.stage : nullptr;
  const Ref<gfx::Light> chara = found != stageLight.end() ? found->second.chara : nullptr;
  if (stageCtrl->lightByStage) stageCtrl->lightByStage->GetNode().SetActive(!stage);
  if (stageCtrl->lightByPlayer) stageCtrl->lightByPlayer->GetNode().SetActive(!chara);
  for (const auto& [name, pair] : stageLight) {
    if (pair.stage) pair.stage->GetNode().SetActive(pair.stage == stage);
    if (pair.chara && pair.chara != pair.stage) pair.chara->GetNode().SetActive(pair.chara == chara);
  }
}

bool TreeHouseStage::OnDisableSceneWait() {
  // A stage that the leave cut off while it loaded goes with the stay's other assets, once it has come.
  if (!loadingPath_.empty()) {
    if (!AssetManager::IsLoadFinishAssetData(loadingPath_)) return false;
    AssetManager::AddLoadList(loadingPath_, kOwner);
    loadingPath_.clear();
  }
  stageLight.clear();
  hasStageLight_ = false;
  if (stageCtrl) stageCtrl->GetNode().Destroy();
  stageCtrl = nullptr;
  fade_.SetEnabled(false);
  return true;
}

}  // namespace treehouse
