// The title's artwork and windows, as start-up fetches them from the served content before the title opens.
#pragma once

#include <algorithm>
#include <array>

#include "assets/asset_manager.h"

namespace title_artwork {

inline constexpr std::array kAssets = {"SceneTitle/GUI/Prefab/GUI_Title", "SceneTitle/GUI/Prefab/GUI_Title_Window"};

// Starts their loads for the start-up's owner; `Loaded` tells when both are there.
inline void Load() {
  for (const char* asset : kAssets) AssetManager::LoadAssetData(asset, AssetManager::OWNER::DataInitialize);
}
inline bool Loaded() {
  return std::ranges::all_of(kAssets, [](const char* asset) { return AssetManager::IsLoadFinishAssetData(asset); });
}

}  // namespace title_artwork
