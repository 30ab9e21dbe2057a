// RankingOpenParam: where the ranking screen's back button leads.
#pragma once

#include "core/scene/scene_name.h"

struct RankingOpenParam : SceneArgs {
  SceneName resultNextSceneName = SceneName::None;
  Shared<SceneArgs> resultNextSceneArgs;
};
