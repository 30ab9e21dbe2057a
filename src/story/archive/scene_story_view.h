// SceneStoryView: the story archive, where the player replays the stories of cleared quests, the story movies and
// each character's communications. A thin scene over its pages, lists and replays, which share one step.
#pragma once

#include <memory>

#include "core/scene/base_scene.h"
#include "data/scene_args/scene_story_view_args.h"
#include "story/archive/story_view_state.h"

class SceneStoryView final : public BaseScene {
 public:
  using Args = SceneStoryViewArgs;
  using MODE = StoryViewMode;

  SceneStoryView();
  ~SceneStoryView() override;

  void OnCreateScene() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  void Update() override;
  void OnDisableScene() override;
  bool OnDisableSceneWait() override;
  void OnDestroyScene() override;

 private:
  struct Parts;

  void BindButtons();
  void OnClickReturnButton();
  void ShowMenuBar(bool shown);
  // The intermediate steps, which build the list of the page that they lead to.
  void UpdateSteps();
  void OpenKindPage(const story_view::KindPage& page);

  StoryViewState state_;
  std::unique_ptr<Parts> parts_;
};
