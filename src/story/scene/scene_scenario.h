// SceneScenario: plays one story full-screen between two other scenes, and then moves the game on: to the tutorial's
// next step, to the scene its caller named, or, after the before-story of a story-only quest, to the quest hub once
// the quest has been reported.
#pragma once

#include <memory>
#include <optional>

#include "core/scene/base_scene.h"
#include "core/scene/scene_facts.h"
#include "engine/base/routine_host.h"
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
  // True when the story is a story-only quest's, whose report then moves the game on once it has ended.
  bool StartsStoryOnly();
  Routine ReportStoryOnly();
  // To the scene that the caller named.
  void MoveOn();

  Shared<SceneScenarioArgs> receiveArgs;
  std::unique_ptr<StoryPlayback> scenarioCtrl;
  std::optional<StoryOnlyQuest> storyOnly;
  bool changeRequested_ = false;
  bool resumesTutorial_ = false;
  // The story-only quest's report, which the leave ends. Last, so that its routine is the first to go.
  RoutineHost reports_;
};
