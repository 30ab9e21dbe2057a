#include "assets/asset_manager.h"

#include "assets/ab/manager.h"
#include "assets/asset_paths.h"
#include "engine/base/collections.h"
#include "engine/base/diagnostics.h"
#include "engine/base/text.h"
#include "engine/base/waits.h"
#include "engine/templates/record_asset.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"

namespace {

using ORVFW::Ab::Data;
using ORVFW::Ab::Manager;

REGISTER_RECORD_ASSET(AssetPathParameter);

constexpr std::string_view kSafeWord = "Effects";

Shared<Data> EntryOf(const std::string& path) { return Manager::GetData(AssetManager::GetAssetDataFullPath(path)); }

bool HasReached(const std::string& path, Data::State state) {
  if (!Manager::Initialized()) return false;
  const Shared<Data> entry = EntryOf(path);
  const auto reached = [state](const Shared<Data>& member) { return member->state == state; };
  return !entry || (reached(entry) && std::ranges::all_of(Manager::GetDependencyData(entry), reached));
}

}  // namespace

std::vector<std::string>* AssetManager::ListOf(OWNER owner) {
  if (!Instance() || !Manager::Initialized()) return nullptr;
  const auto list = Instance()->loadAssetListByOwner_.find(owner);
  return list == Instance()->loadAssetListByOwner_.end() ? nullptr : &list->second;
}

void AssetManager::LoadAssetData(const std::string& path, OWNER owner, const ORVFW::Ab::Completed& callback) {
  const Shared<Data> entry = EntryOf(path);
  if (!entry) return;
  if (auto* list = ListOf(owner)) list->push_back(path);
  Manager::Load({entry}, callback);
}

Routine AssetManager::Load(std::string path, OWNER owner) {
  LoadAssetData(path, owner);
  co_await Until([&] { return !IsExsistAssetData(path) || IsLoadFinishAssetData(path); });
}

std::vector<std::string> AssetManager::LoadAssetDataByCategory(const std::string& category, OWNER owner,
                                                               const ORVFW::Ab::Completed& callback) {
  const ORVFW::Ab::DataList entries = Manager::GetDataCategory({category});
  std::vector<std::string> names = Select(entries, [](const Shared<Data>& entry) { return entry->name; });
  if (auto* list = ListOf(owner)) Append(*list, names);
  if (!entries.empty()) Manager::Load(entries, callback);
  return names;
}

bool AssetManager::IsLoadFinishAssetData(const std::string& path) { return HasReached(path, Data::State::Loaded); }

void AssetManager::AddLoadList(const std::string& path, OWNER owner) {
  if (auto* list = ListOf(owner); list && !Contains(*list, path)) list->push_back(path);
}

void AssetManager::UnloadAssetData(const std::string& path, OWNER owner) {
  auto* list = ListOf(owner);
  const Shared<Data> entry = EntryOf(path);
  if (list && entry && entry->IsLoaded() && RemoveFirst(*list, path)) Manager::Unload(entry);
}

void AssetManager::UnLoadByList(OWNER owner, const std::string& ignoreTarget, bool useSafeList) {
  if (!ListOf(owner)) return;
  for (const std::string& path : std::vector(*ListOf(owner))) {
    const bool kept =
        (!ignoreTarget.empty() && HasText(path, ignoreTarget)) || (useSafeList && HasText(path, kSafeWord));
    if (!kept) UnloadAssetData(path, owner);
  }
}

Shared<Asset> AssetManager::GetAssetData(const std::string& path, const std::type_info& type) {
  const std::string name = GetAssetDataFullPath(path);
  const auto* shared = AssetPaths::SharedEntryOf(path);
  Shared<Asset> asset = Manager::LoadAsset(Manager::GetData(shared ? std::string(shared->name) : name), name, type);
  return asset ? asset : Resources::Load(path, type);
}

Ref<Node> AssetManager::InstantiateAssetData(const std::string& path, Ref<Node> parent) {
  const Shared<Template> source = GetAssetData<Template>(path);
  return source ? &source->Instantiate(std::move(parent)) : nullptr;
}

std::vector<Shared<Asset>> AssetManager::GetAssetDataByCategory(const std::string& category) {
  std::vector<Shared<Asset>> assets;
  for (const Shared<Data>& entry : Manager::GetDataCategory({category})) Append(assets, Manager::LoadAllAssets(entry));
  return assets;
}

void AssetManager::ReportMissing(const std::string& path) {
  // Between the teardown and the next start-up every path maps to no entry: what was waited for is abandoned, not
  // missing.
  if (Instance() && Instance()->loadAssetListByOwner_.empty()) return;
  Report(Problem::Kind::kMissingAsset, path);
}

void AssetManager::DownloadAssetData(const std::string& path) {
  if (IsNeedAssetDownload(path)) Manager::Download({EntryOf(path)});
}

bool AssetManager::IsDownloadFinishAssetData(const std::string& path) { return HasReached(path, Data::State::Exists); }

std::optional<std::string> AssetManager::ReadDownloadedFile(const std::string& path) {
  return Manager::ReadCacheFile(EntryOf(path));
}

bool AssetManager::IsExsistAssetData(const std::string& path) { return static_cast<bool>(EntryOf(path)); }

bool AssetManager::IsNeedAssetDownload(const std::string& path) {
  const Shared<Data> entry = EntryOf(path);
  Manager::CheckState(entry);
  return entry && entry->IsNeedDownload();
}

std::string AssetManager::GetAssetDataFullPath(const std::string& path) {
  if (std::string name = AssetPaths::CatalogueName(path); !name.empty()) return name;

  // The path inside the asset project, which a catalogue hardly ever names.
  const auto under = [&path](const auto&... prefixes) { return (path.starts_with(prefixes) || ...); };
  const auto ending = [&path](const char* text) { return HasText(path, ".") ? "" : text; };
  if (under(PREFIX_PATH_CHARA_PARAM, PREFIX_PATH_QUEST_PARAM, PREFIX_PATH_EFFECT_SE_PARAM, PREFIX_PATH_GUI_PARAM)) {
    return ASSET_FOLDER_PATH + path + ending(".asset");
  }
  if (under(PREFIX_PATH_TEX2D)) return ASSET_FOLDER_PATH_TEX2D + path + ".png";
  if (under(PREFIX_PATH_SOUND)) return ASSET_FOLDER_PATH_SOUND + path + ending(".acb");
  if (under(PREFIX_PATH_MOVIE)) return ASSET_FOLDER_PATH_MOVIE + path + ASSET_MOVIE_EXT;
  if (under(PREFIX_PATH_SCENARIO, PREFIX_PATH_FACE_PACK)) return ASSET_FOLDER_PATH + path + ending(".prefab");
  return ASSET_FOLDER_PATH + path + (under(PREFIX_PATH_AUTH_PARAM) ? ".asset" : ".prefab");
}

Ref<Node> AssetManager::DefaultMotionNode() {
  if (!defaultMotionNode_) {
    defaultMotionNode_ = InstantiateAssetData(PREFIX_PATH_CHARA_MOTION + "ch_1000_a_mot");
    if (defaultMotionNode_) defaultMotionNode_->SetActive(false);
  }
  return defaultMotionNode_;
}

Shared<AssetPathParameter> AssetManager::GetAssetPathParameter() {
  if (!assetPathParameter_) {
    assetPathParameter_ =
        RecordOf(GetAssetData<RecordAsset<AssetPathParameter>>(PREFIX_PATH_GUI_PARAM + "AssetPathParameter"));
  }
  return assetPathParameter_;
}
