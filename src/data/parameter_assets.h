// ParameterAssets: how the data managers reach the authored records that come in asset bundles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/asset.h"
#include "engine/base/shared.h"
#include "engine/templates/record_asset.h"

class ParameterAssets {
 public:
  enum class Owner { DataManagerChara, DataManagerQuest };

  // The asset facade, unless this World was given another source.
  static ParameterAssets& Current();
  static void Use(Shared<ParameterAssets> source);

  virtual ~ParameterAssets() = default;

  // Starts loading every bundle of the category and gives their names.
  virtual std::vector<std::string> LoadAssetDataByCategory(const std::string& category, Owner owner) = 0;
  virtual bool IsLoadFinishAssetData(const std::string& path) = 0;
  // Empty when it is missing.
  virtual Shared<Asset> GetAssetData(const std::string& path) = 0;
  // The names of the assets in a loaded bundle. They may have folders and an extension, in any letter case.
  virtual std::vector<std::string> GetAllAssetNames(const std::string& bundleName) = 0;
  virtual void UnloadAssetData(const std::string& path, Owner owner) = 0;

  // A copy of the record at that path, which the caller may complete; empty when it is missing or of another type.
  template <class T>
  Shared<T> Record(const std::string& path) {
    const auto asset = GetAssetData(path).As<RecordAsset<T>>();
    return asset ? Share(asset->data) : nullptr;
  }
};
