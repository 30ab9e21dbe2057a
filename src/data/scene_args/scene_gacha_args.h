// GachaOpenParam: what the gacha screen is opened for.
#pragma once

#include "core/scene/scene_name.h"
#include "data/user/tutorial_sequence.h"

struct GachaOpenParam : SceneArgs {
  // GACHA_PLAY runs the tutorial's free pull; INVALID is an ordinary visit.
  TutorialUtil::Sequence tutorialSequence{};
  // Where the menu bar's back button leads; None leads home.
  SceneName resultNextSceneName = SceneName::None;
  Shared<SceneArgs> resultNextSceneArgs;
  // The gacha to bring into focus first; 0 for the first of the list.
  int gachaId = 0;
};
