// StoryViewPages: opens the page of the archive's step once the page before it has closed, and closes the others.
#pragma once

#include <vector>

#include "core/scene/scene_part.h"
#include "story/archive/story_view_state.h"
#include "story/archive/story_view_views.h"

class StoryViewPages final : public ScenePart {
 public:
  StoryViewPages(const StoryViewState& state, const StoryViewGui& gui);

  void OnEnableScene() override;
  bool Update() override;
  void OnDisableScene() override;
  // While the screen plays its way out.
  bool OnDisableSceneWait() override { return !gui_.animation->ExIsPlaying(); }

 private:
  struct Page {
    StoryViewPage page;
    Ref<Node> root;
    Ref<ExAnimator> animation;
  };

  bool IsOtherOpen(const Page& page) const;

  const StoryViewState& state_;
  const StoryViewGui& gui_;
  std::vector<Page> pages_;
};
