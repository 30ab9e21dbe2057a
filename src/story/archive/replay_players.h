// The players that the archive's replays run on: a story player for each script, and the movie player on the
// archive's picture. The archive meets them only here.
#pragma once

#include <string>

#include "engine/scene/node.h"

// One story player, made for one script and destroyed with it.
class StoryReplayPlayer {
 public:
  StoryReplayPlayer() = default;
  StoryReplayPlayer(const StoryReplayPlayer&) = delete;
  StoryReplayPlayer& operator=(const StoryReplayPlayer&) = delete;
  ~StoryReplayPlayer() { Destroy(); }

  // False when no player could be made.
  bool Create(const std::string& scenarioName, int questId);
  bool Exists() const { return static_cast<bool>(player_); }
  bool IsFinishLoad() const;
  bool IsFinishPlay() const;
  void Destroy();

 private:
  Ref<Node> player_;
};

// The movie player's operations on the archive's picture.
namespace movie_replay {

// False when no movie can play.
bool Play(const Ref<Node>& picture, const std::string& movieName);
bool Playing(const Ref<Node>& picture);
void Pause(const Ref<Node>& picture, bool paused);
// From 0 to 1.
float GetTime(const Ref<Node>& picture);
void SetTime(const Ref<Node>& picture, float time);
bool Touch(const Ref<Node>& picture);

}  // namespace movie_replay
