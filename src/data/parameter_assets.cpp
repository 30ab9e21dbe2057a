#include "data/parameter_assets.h"

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "engine/scene/world.h"

namespace {

// Each operation forwards to the one of the same name on the asset facade; the asset names come from the bundle.
class FacadeAssets final : public ParameterAssets {
 public:
  std::vector<std::string> LoadAssetDataByCategory(const std::string& category, Owner owner) override {
    return AssetManager::LoadAssetDataByCategory(category, FacadeOwner(owner));
  }
  bool IsLoadFinishAssetData(const std::string& path) override { return AssetManager::IsLoadFinishAssetData(path); }
  Shared<Asset> GetAssetData(const std::string& path) override { return AssetManager::GetAssetData(path); }
  std::vector<std::string> GetAllAssetNames(const std::string& bundleName) override {
    return ORVFW::Ab::Manager::GetAllAssetNames(ORVFW::Ab::Manager::GetData(bundleName));
  }
  void UnloadAssetData(const std::string& path, Owner owner) override {
    AssetManager::UnloadAssetData(path, FacadeOwner(owner));
  }

 private:
  static AssetManager::OWNER FacadeOwner(Owner owner) {
    return owner == Owner::DataManagerChara ? AssetManager::OWNER::DataManagerChara
                                            : AssetManager::OWNER::DataManagerQuest;
  }
};

struct ParameterSource {
  Shared<ParameterAssets> assets = MakeShared<FacadeAssets>();
};

}  // namespace

ParameterAssets& ParameterAssets::Current() { return *World::System<ParameterSource>().assets; }

void ParameterAssets::Use(Shared<ParameterAssets> source) {
  World::System<ParameterSource>().assets = std::move(source);
}
