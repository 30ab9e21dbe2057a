// SceneStoryView: the story archive, where the player replays the stories of cleared quests, the story movies and
// each character's communications. A scene of parts: its pages, lists and replays, which share one step.
#pragma once

#include "core/scene/parts_scene.h"
#include "data/scene_args/scene_story_view_args.h"
#include "story/archive/story_view_state.h"

class SceneStoryView final : public PartsScene {
 public:
  using Args = SceneStoryViewArgs;
  using MODE = StoryViewMode;

  SceneStoryView();
  ~SceneStoryView() override;

 protected:
  void CreateParts() override;
  void OnEnter(const Shared<SceneArgs>& args) override;

 private:
  struct Parts;

  void BindButtons();
  void OnClickReturnButton();
  void ShowMenuBar(bool shown);
  // The frame's first step: a requested scene is handed on before the parts' steps.
  bool HandOnLeaving();
  // The frame's last step: the intermediate steps, the title and the bar.
  bool FinishFrame();
  // The intermediate steps, which build the list of the page that they lead to.
  void UpdateSteps();
  void OpenKindPage(const story_view::KindPage& page);

  StoryViewState state_;
  Parts* parts_ = nullptr;
  bool leavingAtFrameStart_ = false;
};
