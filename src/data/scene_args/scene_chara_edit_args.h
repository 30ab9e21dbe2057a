// SceneCharaEditArgs: the character that the character screens open on.
#pragma once

#include "core/scene/scene_name.h"

struct SceneCharaEditArgs : SceneArgs {
  // To open in the growth screen, and in the overview; 0 for none.
  int growCharaId = 0;
  int detailCharaId = 0;
};
