// GachaOpenParam: what the gacha screen is opened for.
#pragma once

#include "core/scene/scene_name.h"
#include "data/user/tutorial_sequence.h"

struct GachaOpenParam : SceneArgs {
  // GACHA_PLAY runs the tutorial's free pull; INVALID is an ordinary visit.
  TutorialUtil::Sequence tutorialSequence{};
};
