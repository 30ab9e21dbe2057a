// The rules that choose how the screen fades from one scene to the next.
#pragma once

#include "core/scene/scene_upcalls.h"

class BaseScene;

struct FadeChoice {
  bool operator==(const FadeChoice&) const = default;

  bool isFade = true;
  FadeType fadeType = FadeType::NORMAL;
};

// `previous` is None, and its scene null, when there is none to leave.
FadeChoice ChooseFade(SceneName previous, const BaseScene* previousScene, const SceneRequest& next);
