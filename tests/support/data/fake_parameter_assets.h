// FakeParameterAssets: parameter assets that a test hands over itself, all in one bundle named after its category.
#pragma once

#include <string>
#include <vector>

#include "data/parameter_assets.h"
#include "engine/base/collections.h"
#include "engine/base/text.h"

// Serves parameter assets from a map in memory that Add fills. Install makes the object the
// current source and returns that same object, so records added afterwards are found too. While
// `isLoaded` is false, GetAssetData gives null even for a path that was added.
class FakeParameterAssets final : public ParameterAssets {
 public:
  // Becomes the source of the current World.
  static Shared<FakeParameterAssets> Install() {
    const auto assets = MakeShared<FakeParameterAssets>();
    Use(assets);
    return assets;
  }

  template <class T>
  void Add(const std::string& path, T record) {
    const auto asset = MakeShared<RecordAsset<T>>();
    asset->data = std::move(record);
    // A second record at the same path replaces the first.
    assets_[path] = asset;
  }

  std::vector<std::string> LoadAssetDataByCategory(const std::string& category, Owner) override { return {category}; }
  bool IsLoadFinishAssetData(const std::string&) override { return isLoaded; }
  Shared<Asset> GetAssetData(const std::string& path) override { return isLoaded ? ValueOr(assets_, path) : nullptr; }
  std::vector<std::string> GetAllAssetNames(const std::string&) override {
    // "Charas/Parameter/X" is listed as "charas/parameter/x.asset", whereas GetAssetData looks the
    // path up as it was added.
    return Select(assets_, [](const auto& entry) { return ToLower(entry.first) + ".asset"; });
  }
  void UnloadAssetData(const std::string& path, Owner) override { unloaded.push_back(path); }

  bool isLoaded = true;
  std::vector<std::string> unloaded;

 private:
  OrderedMap<std::string, Shared<Asset>> assets_;
};
