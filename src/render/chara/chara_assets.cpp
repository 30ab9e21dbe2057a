/*
 * Keeps count of the files, effects and voice sheet that one character has asked for, and gives
 * them up when it is destroyed. Requests only start a load; AreLoaded tells when files and effects
 * are there, while the voice is awaited through LoadVoice.
 */
#include "render/chara/chara_assets.h"

#include "assets/asset_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "render/effects/effect_manager.h"

namespace {

constexpr auto kOwner = AssetManager::OWNER::CharaModel;

// A file that does not exist counts as arrived, or waiting for it would never end.
bool HasArrived(const std::string& path) {
  return !AssetManager::IsExsistAssetData(path) || AssetManager::IsLoadFinishAssetData(path);
}

// The path is taken by value because the routine outlives the string it came from.
Routine ReleaseOnArrival(std::string path) {
  co_await Until([&] { return HasArrived(path); });
  AssetManager::UnloadAssetData(path, kOwner);
}

// The facade keeps the hold on a file that is still on its way, so that one has to be waited for.
void GiveUp(const std::string& path) {
  if (HasArrived(path)) {
    AssetManager::UnloadAssetData(path, kOwner);
  } else if (const auto facade = AssetManager::Instance()) {
    // The facade runs the routine, since the character's assets may already be in destruction.
    facade->StartRoutine(ReleaseOnArrival(path));
  }
}

}  // namespace

CharaAssets::~CharaAssets() {
  for (const std::string& name : effects_) GiveUp(EffectManager::GetEffectPrefabPath(name));
  if (!voiceSheet_.empty()) SoundManager::UnloadCueSheet(voiceSheet_);
  for (const std::string& path : paths_) GiveUp(path);
}

Ref<Node> CharaAssets::Instantiate(const std::string& path, const Ref<Node>& parent) {
  const Ref<Node> instance = AssetManager::InstantiateAssetData(path, parent);
  if (!instance) AssetManager::ReportMissing(path);
  return instance;
}

// Every call adds an entry, so a path requested twice must be released twice or left to the
// destructor.
void CharaAssets::Request(const std::string& path) {
  if (!path.empty()) AssetManager::LoadAssetData(paths_.emplace_back(path), kOwner);
}

void CharaAssets::RequestEffect(const std::string& effectName) {
  if (!effectName.empty()) EffectManager::ReqLoadEffect(effects_.emplace_back(effectName), kOwner);
}

void CharaAssets::Release(const std::string& path) {
  // A path that is not held here is left alone, as the owner tag is shared by all characters'
  // assets.
  if (RemoveFirst(paths_, path)) GiveUp(path);
}

bool CharaAssets::AreLoaded() const {
  return std::ranges::all_of(paths_, HasArrived) && std::ranges::all_of(effects_, EffectManager::IsLoadFinishEffect);
}

Routine CharaAssets::LoadVoice(std::string sheetName) {
  if (sheetName.empty() || !SoundManager::IsExsistCueSheetAssetData(sheetName)) co_return;
  co_await SoundManager::LoadCueSheetWithDownload(sheetName);
  // Not earlier: a load that is dropped half-way has no hold to release, and would take another character's.
  voiceSheet_ = sheetName;
}
