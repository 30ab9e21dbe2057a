// SceneProfileArgs: how the profile screen opens: on the card, or in the loan editing when the party editor opens it
// (and then on the photo or accessory tab, when it comes back from their growth screens).
#pragma once

#include "core/scene/scene_name.h"

struct SceneProfileArgs : SceneArgs {
  // Opens in the loan editing, and leaving it returns to the party editor.
  bool isHelperSettingStartFromCharaEdit = false;
  bool openPhotoDetailWindow = false;
  bool openAccessoryWindow = false;
};
