// CatalogueSounds: gives the sound manager the sheets of the asset catalogue.
#pragma once

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "core/sound/sound_manager.h"

// A name outside the catalogue counts as downloaded and intact, so that a wait for it ends at
// once.
class CatalogueSounds final : public SoundAssets {
 public:
  bool IsExsistAssetData(const std::string& name) override { return AssetManager::IsExsistAssetData(name); }
  // Transfers only what is absent or damaged. The check reads the stored file and deletes a
  // damaged one, so the download starts afresh.
  void Download(const std::string& name) override {
    if (!IsIntact(name)) AssetManager::DownloadAssetData(name);
  }
  bool IsDownloadFinished(const std::string& name) override {
    return !IsExsistAssetData(name) || AssetManager::IsDownloadFinishAssetData(name);
  }
  bool IsIntact(const std::string& name) override {
    return !IsExsistAssetData(name) || AssetManager::ReadDownloadedFile(name);
  }
  // Only holds taken for the Sound owner are released by this.
  void UnloadAssetData(const std::string& name) override {
    AssetManager::UnloadAssetData(name, AssetManager::OWNER::Sound);
  }
  std::filesystem::path AssetPath() override { return ORVFW::Ab::Manager::AssetPath(); }
};
