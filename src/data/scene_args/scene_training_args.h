// SceneTrainingArgs: how the dojo opens when a scene returns to it. No arguments open its top panel.
#pragma once

#include "core/scene/scene_name.h"

struct SceneTrainingArgs : SceneArgs {
  // Back from the first-visit story: show the tutorial pages.
  bool tutorial = false;
  // Open straight in the party editor, and there reopen the detail window that was left.
  bool deck = false;
  bool openPhotoWindow = false;
  bool openCharaWindow = false;
  bool openAccessoryWindow = false;
};
