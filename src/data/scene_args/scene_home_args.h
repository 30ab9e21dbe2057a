// SceneHomeArgs: the home's two other entries: the view of one character, and the tutorial's last guide.
#pragma once

#include "core/scene/scene_name.h"
#include "data/user/tutorial_sequence.h"

class CharaPackData;

struct SceneHomeArgs : SceneArgs {
  // Only QUEST_GUIDE counts.
  TutorialUtil::Sequence tutorialSequence{};
  // The character to view.
  Shared<CharaPackData> charaPackData;
  // Where the view returns to, with these arguments or, for the quest hub, this quest.
  SceneName sceneName = SceneName::None;
  Shared<SceneArgs> menuBackSceneArgs;
  int questOneId = 0;
};
