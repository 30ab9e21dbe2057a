// StoryReplayPlayer: the story player of one of the archive's replays, made for one script and destroyed with it.
#pragma once

#include <string>

#include "engine/scene/node.h"

class ScenarioScene;

class StoryReplayPlayer {
 public:
  StoryReplayPlayer() = default;
  StoryReplayPlayer(const StoryReplayPlayer&) = delete;
  StoryReplayPlayer& operator=(const StoryReplayPlayer&) = delete;
  ~StoryReplayPlayer() { Destroy(); }

  // Makes the player for the script, in place of any before it; false when none could be made.
  bool Create(const std::string& scenarioName, int questId);
  bool Exists() const { return static_cast<bool>(player_); }
  bool IsFinishLoad() const;
  bool IsFinishPlay() const;
  void Destroy();

 private:
  Ref<Node> player_;
  Ref<ScenarioScene> scene_;
};
