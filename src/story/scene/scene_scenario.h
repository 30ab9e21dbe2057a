// SceneScenario: plays one story full-screen between two other scenes, and then moves the game on: to the tutorial's
// next step, to the scene its caller named, or, after the before-story of a story-only quest, to the quest hub once
// the quest has been reported.
#pragma once

#include <memory>
#include <optional>

#include "core/scene/base_scene.h"
#include "core/scene/scene_facts.h"
#include "story/scene/story_only_quest.h"
#include "story/scene/story_playback.h"

struct SceneScenarioArgs;

class SceneScenario : public BaseScene, public TellsStory {
 public:
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  bool OnEnableSceneWait() override;
  void Update() override;
  void OnDisableScene() override;

  int GetStoryType() const override;
  int GetQuestId() const override;

 private:
  // True while the story-only quest still has steps to take in later frames.
  bool RunsStoryOnly();

  Shared<SceneScenarioArgs> receiveArgs;
  std::unique_ptr<StoryPlayback> scenarioCtrl;
  std::optional<StoryOnlyQuest> storyOnly;
  bool changeRequested_ = false;
  bool resumesTutorial_ = false;
};
