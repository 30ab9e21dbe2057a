/*
 * Turns the name of an effect into an asset path by its category, and loads, instantiates and
 * unloads by that path. The instances, the table of sounds and the billboard camera are kept in
 * the singleton, which the static methods reach through Instance. An instance receives its sound
 * when it is made, so MappingSePackData has to finish before InstantiateEffect for the effect to
 * be heard.
 */
#include "render/effects/effect_manager.h"

#include "engine/base/collections.h"
#include "engine/base/text.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "engine/templates/record_asset.h"

namespace {

REGISTER_RECORD_ASSET(EffectSeParameter);

// The first that fits holds, so "authend" stands before "auth".
constexpr const char* kCategories[] = {"act", "authend", "auth", "buff", "info", "option", "scenario", "stage", "wait"};

}  // namespace

std::string EffectManager::GetEffectPrefabPath(const std::string& assetName) {
  // "Ef_auth_gacha_a_rare" fails on "Ef_act" and "Ef_authend", matches "Ef_auth" and so lies in
  // the folder "auth/". Only the beginning is compared; the whole name is kept as the last part of
  // the path.
  for (const char* category : kCategories) {
    if (assetName.starts_with(PREFIX_EFFECT + category)) {
      return AssetManager::PREFIX_PATH_EFFECT + category + "/" + assetName;
    }
  }
  return {};
}

void EffectManager::ReqLoadEffect(const std::string& assetName, AssetManager::OWNER owner,
                                  const ORVFW::Ab::Completed& callback) {
  const std::string path = GetEffectPrefabPath(assetName);
  // From here on the name is not in the catalogue. It is reported unless it is empty or its asset
  // can be fetched all the same.
  if (IsExsistEffect(assetName)) return AssetManager::LoadAssetData(path, owner, callback);
  // Data uses the empty name for "no effect".
  if (assetName.empty() || (!path.empty() && AssetManager::GetAssetData(path))) return;
  AssetManager::ReportMissing(path.empty() ? assetName : path);
}

// The name is taken by value so that it lives in the coroutine's frame, since the lambda refers to
// it for as long as the wait lasts.
Routine EffectManager::Load(std::string assetName, AssetManager::OWNER owner) {
  ReqLoadEffect(assetName, owner);
  co_await Until([&] { return IsLoadFinishEffect(assetName); });
}

void EffectManager::UnloadEffect(const std::string& assetName, AssetManager::OWNER owner) {
  if (IsExsistEffect(assetName)) AssetManager::UnloadAssetData(GetEffectPrefabPath(assetName), owner);
}

bool EffectManager::IsLoadFinishEffect(const std::string& assetName) {
  return !IsExsistEffect(assetName) || AssetManager::IsLoadFinishAssetData(GetEffectPrefabPath(assetName));
}

bool EffectManager::IsExsistEffect(const std::string& assetName) {
  const std::string path = GetEffectPrefabPath(assetName);
  return !path.empty() && AssetManager::IsExsistAssetData(path);
}

Shared<EffectData> EffectManager::InstantiateEffect(const std::string& assetName, Ref<Node> parent, int layer,
                                                    float scale) {
  const std::string path = GetEffectPrefabPath(assetName);
  const Ref<Node> node = path.empty() ? nullptr : AssetManager::InstantiateAssetData(path, std::move(parent));
  if (!node) return nullptr;
  if (scale != 1 && HasText(assetName, "scalable")) node->SetLocalScale(Vec3(scale));
  if (layer != DEFAULT_LAYER) node->SetLayerRecursively(layer);

  // The list is pruned only here, when another effect is made. That drops just the list's share:
  // whoever still holds such an effect keeps a valid object without a node.
  EffectManager& manager = *Instance();
  // Most effects end with their parents, and would otherwise stay listed for the whole session.
  std::erase_if(manager.effectList_, [](const Shared<EffectData>& effect) { return !effect->effectObject; });
  return manager.effectList_.emplace_back(MakeShared<EffectData>(node, manager.GetSoundPackData(assetName), assetName));
}

// Taken by value, so that the data survives its removal from the list until Destory has run. Null
// is accepted, which AuthEffectData relies on when its effect was never made.
void EffectManager::DestroyEffect(Shared<EffectData> effect) {
  if (!Instance() || !effect) return;
  RemoveFirst(Instance()->effectList_, effect);
  effect->Destory();
}

void EffectManager::DestroyEffectAll() {
  if (!Instance()) return;
  // The list is emptied before the first Destory, so a call that reaches the manager meanwhile
  // cannot change the sequence being walked.
  for (const Shared<EffectData>& effect : std::exchange(Instance()->effectList_, {})) effect->Destory();
}

Ref<gfx::Camera> EffectManager::BillboardCamera() { return Instance() ? Instance()->billboardCamera_ : nullptr; }

void EffectManager::SetBillboardCamera(Ref<gfx::Camera> camera) {
  if (Instance()) Instance()->billboardCamera_ = std::move(camera);
}

Routine EffectManager::MappingSePackData() {
  const std::string& path = AssetManager::PREFIX_PATH_EFFECT_SE_PARAM;
  co_await AssetManager::Load(path, AssetManager::OWNER::EffectManager);
  const auto table = AssetManager::GetAssetData<RecordAsset<EffectSeParameter>>(path);
  if (!table) co_return AssetManager::ReportMissing(path);
  // Cleared only once the new table is there, so a failed load keeps the earlier sounds. emplace
  // does not overwrite: of two rows for the same effect the first one counts.
  sePackMap_.clear();
  for (const EffectSeParameter::PackData& row : table->data.packList) sePackMap_.emplace(row.effectName, row);
}

std::optional<EffectSeParameter::PackData> EffectManager::GetSoundPackData(const std::string& assetName) const {
  const auto row = sePackMap_.find(assetName);
  // The row is copied out, so an instance keeps its sound when the map is filled again.
  return row == sePackMap_.end() ? std::nullopt : std::optional(row->second);
}
