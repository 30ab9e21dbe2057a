// SceneScenarioArgs: the story that the story scene plays, and where it goes afterwards.
#pragma once

#include <string>

#include "core/scene/scene_facts.h"
#include "data/user/tutorial_sequence.h"

struct SceneScenarioArgs : SceneArgs, TellsStory {
  int GetStoryType() const override { return storyType; }
  int GetQuestId() const override { return questId; }

  TutorialUtil::Sequence tutorialSequence{};
  int questId = 0;
  // kBeforeQuest, kAfterQuest, or 0 for neither.
  int storyType = 0;
  std::string scenarioName;
  SceneName nextSceneName = SceneName::None;
  Shared<SceneArgs> nextSceneArgs;
};
