// SceneScenarioArgs: the story that the story scene plays, and where it goes afterwards.
#pragma once

#include <string>

#include "core/scene/scene_name.h"
#include "data/user/tutorial_sequence.h"

struct SceneScenarioArgs : SceneArgs {
  // The values of `storyType`, which is 0 for a story that belongs to no quest.
  static constexpr int kBeforeQuest = 1;
  static constexpr int kAfterQuest = 2;

  TutorialUtil::Sequence tutorialSequence{};
  int questId = 0;
  int storyType = 0;
  std::string scenarioName;
  SceneName nextSceneName = SceneName::None;
  Shared<SceneArgs> nextSceneArgs;
};
