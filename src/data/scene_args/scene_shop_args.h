// SceneShopArgs: the shop that opens at once, and where the back button leads.
#pragma once

#include "core/scene/scene_name.h"

struct SceneShopArgs : SceneArgs {
  // None is the home.
  SceneName resultNextSceneName = SceneName::None;
  Shared<SceneArgs> resultNextSceneArgs;
  // 0 starts at the list of shops.
  int shopId = 0;
  // The item to offer at once, when above 0.
  int shopItem = 0;
  // With a shop, the back button leads to the list of shops instead of leaving.
  bool disableSceneBack = false;
};
