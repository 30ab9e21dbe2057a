// StoryViewState: what the story archive's parts share: the step, the page that the back button returns to, the
// title that a step chose, the scene to leave for, and the story or movie being replayed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/scene/scene_name.h"
#include "data/scene_args/scene_story_view_args.h"
#include "story/archive/story_view_mode.h"

struct StoryViewState {
  using MODE = StoryViewMode;

  // Changes the step, with a new title for the menu bar when one is given.
  void Go(MODE next, std::optional<std::string_view> newTitle = std::nullopt) {
    mode = next;
    if (newTitle) title = std::string(*newTitle);
  }
  bool IsLeaving() const { return requestNextScene.name != SceneName::None; }

  MODE mode = MODE::SELECT;
  // The page that the episode list and the empty page return to, and MOVIE while a movie is handled.
  MODE type = MODE::NONE;
  // Set by a step that chose a title; the scene hands it to the menu bar at the end of the frame.
  std::optional<std::string> title;
  std::string currentTitle;
  SceneRequest requestNextScene;
  Shared<SceneStoryViewArgs> SceneArgs;

  // The quest whose stories are replayed, and its scripts still to play.
  int scenarioQuest = 0;
  std::vector<std::string> scenarioName;
  int movieId = 0;
};
