// PhotoAlbumOpenParam (ScenePhotoAlbum.OpenParam): where the photo album's return button leads, with that scene's
// arguments. The story archive and the character scene's all-list open the album with one.
#pragma once

#include "core/scene/scene_name.h"

struct PhotoAlbumOpenParam : SceneArgs {
  PhotoAlbumOpenParam(SceneName name, Shared<SceneArgs> args)
      : resultNextSceneName(name), resultNextSceneArgs(std::move(args)) {}

  SceneName resultNextSceneName;
  Shared<SceneArgs> resultNextSceneArgs;
};
