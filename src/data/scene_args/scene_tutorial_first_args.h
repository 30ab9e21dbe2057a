// SceneTutorialFirstArgs: the tutorial step that opened the first tutorial screen.
#pragma once

#include "core/scene/scene_name.h"
#include "data/user/tutorial_sequence.h"

struct SceneTutorialFirstArgs : SceneArgs {
  // USER_SETTING when the driver opened it.
  TutorialUtil::Sequence tutorialSequence{};
};
