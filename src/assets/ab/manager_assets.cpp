// The manager's access to the assets in open bundles.
#include "assets/ab/asset_request.h"
#include "assets/ab/manager.h"
#include "engine/base/collections.h"
#include "engine/base/text.h"
#include "engine/templates/bundle.h"
#include "engine/templates/template.h"

namespace ORVFW::Ab {
namespace {

void TellDependencies(const Shared<Data>& entry) {
  if (entry->asset) entry->asset->SetDependencies(Select(Manager::GetDependencyData(entry), &Data::asset));
}

// The dependencies are told anew each time, since they are opened and closed on their own. Their assets name others
// too.
Shared<Bundle> OpenBundle(const Shared<Data>& entry) {
  if (!entry || !entry->asset) return nullptr;
  TellDependencies(entry);
  for (const Shared<Data>& dependency : Manager::GetDependencyData(entry)) TellDependencies(dependency);
  return entry->asset;
}

std::string WithoutEnding(const std::string& name) { return name.substr(0, name.rfind('.')); }

Shared<AssetBundleRequest> RequestOf(const Shared<Data>& entry, std::vector<Shared<Asset>> assets) {
  if (!entry) return nullptr;
  if (!entry->asset) return MakeShared<AssetBundleRequestMock>();
  return MakeShared<AssetBundleRequestEngine>(std::move(assets));
}

}  // namespace

Shared<Asset> Manager::LoadAsset(const Shared<Data>& entry, const std::string& assetName, const std::type_info& type) {
  const Shared<Bundle> bundle = OpenBundle(entry);
  if (!bundle) return nullptr;
  const std::string& name = assetName.empty() ? entry->name : assetName;
  return bundle->Load(bundle->Contains(name, type) ? name : WithoutEnding(name), type);
}

std::vector<Shared<Asset>> Manager::LoadAllAssets(const Shared<Data>& entry, const std::type_info& type) {
  const Shared<Bundle> bundle = OpenBundle(entry);
  return bundle ? bundle->LoadAll(type) : std::vector<Shared<Asset>>();
}

std::vector<std::string> Manager::GetAllAssetNames(const Shared<Data>& entry) {
  return entry && entry->asset ? Select(entry->asset->Entries(), &Bundle::Entry::path) : std::vector<std::string>();
}

Shared<AssetBundleRequest> Manager::LoadAssetAsync(const Shared<Data>& entry, const std::string& assetName) {
  return RequestOf(entry, {LoadAsset(entry, assetName)});
}

Shared<AssetBundleRequest> Manager::LoadAllAssetsAsync(const Shared<Data>& entry) {
  return RequestOf(entry, LoadAllAssets(entry));
}

Ref<Node> Manager::LoadScene(const Shared<Data>& entry, LoadSceneMode mode, const std::string& sceneName) {
  const auto scene = LoadAsset(entry, sceneName, typeid(Template)).As<Template>();
  if (!scene) return nullptr;
  if (mode == LoadSceneMode::Single) {
    for (const Ref<Node>& earlier : std::exchange(Own().scenes, {})) {
      if (earlier) earlier->Destroy();
    }
  }
  Node& root = scene->Instantiate();
  root.SetName(scene->name);
  return Own().scenes.emplace_back(root);
}

}  // namespace ORVFW::Ab
