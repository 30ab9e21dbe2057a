// StoryPlayback: the story player of one visit of the story scene, as the scene sees it: made from the story's
// template, told what to play, and asked whether it has loaded and whether it has finished.
#pragma once

#include "engine/base/ref.h"

struct SceneScenarioArgs;
class Node;
class ScenarioScene;

class StoryPlayback {
 public:
  // Starts loading the story that `args` names.
  explicit StoryPlayback(const SceneScenarioArgs& args);
  StoryPlayback(const StoryPlayback&) = delete;
  StoryPlayback& operator=(const StoryPlayback&) = delete;
  // Destroys the player and all that it holds.
  ~StoryPlayback();

  // A player that has gone with its node counts as finished, so that the scene still moves on.
  bool IsFinishLoad() const;
  bool IsFinishPlay() const;

 private:
  Ref<Node> playerObj_;
  Ref<ScenarioScene> player_;
};
