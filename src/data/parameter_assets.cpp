#include "data/parameter_assets.h"

#include "engine/base/diagnostics.h"
#include "engine/scene/world.h"

namespace {

// Each operation forwards to the one of the same name on the asset facade; the asset names come from the bundle.
class FacadeAssets final : public ParameterAssets {
 public:
  std::vector<std::string> LoadAssetDataByCategory(const std::string&, Owner) override {
    Unbuilt("AssetManager");
    return {};
  }
  bool IsLoadFinishAssetData(const std::string&) override {
    Unbuilt("AssetManager");
    return true;
  }
  Shared<Asset> GetAssetData(const std::string&) override {
    Unbuilt("AssetManager");
    return {};
  }
  std::vector<std::string> GetAllAssetNames(const std::string&) override {
    Unbuilt("AssetManager");
    return {};
  }
  void UnloadAssetData(const std::string&, Owner) override { Unbuilt("AssetManager"); }
};

struct ParameterSource {
  Shared<ParameterAssets> assets = MakeShared<FacadeAssets>();
};

}  // namespace

ParameterAssets& ParameterAssets::Current() { return *World::System<ParameterSource>().assets; }

void ParameterAssets::Use(Shared<ParameterAssets> source) {
  World::System<ParameterSource>().assets = std::move(source);
}
