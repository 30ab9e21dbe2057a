// SceneStoryViewArgs: the page that the story archive opens on, and where its back button leads.
#pragma once

#include "core/scene/scene_name.h"

struct SceneStoryViewArgs : SceneArgs {
  // NONE is the top page.
  MEMBER_ENUM(VIEWTYPE, NONE, MOVIE, PVPEVENT);

  VIEWTYPE viewType{};
  // With None the back button stays inside the archive.
  SceneName resultNextSceneName = SceneName::None;
  Shared<SceneArgs> resultNextSceneArgs;
};
