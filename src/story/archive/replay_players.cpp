#include "story/archive/replay_players.h"

#include "engine/base/diagnostics.h"

bool StoryReplayPlayer::Create(const std::string& /*scenarioName*/, int /*questId*/) {
  Unbuilt("ScenarioScene");
  return false;
}

bool StoryReplayPlayer::IsFinishLoad() const { return false; }
bool StoryReplayPlayer::IsFinishPlay() const { return true; }

void StoryReplayPlayer::Destroy() {
  if (player_) player_->Destroy();
  player_ = nullptr;
}

namespace movie_replay {

bool Play(const Ref<Node>& /*picture*/, const std::string& /*movieName*/) {
  Unbuilt("MoviePlayer");
  return false;
}

bool Playing(const Ref<Node>& /*picture*/) { return false; }
void Pause(const Ref<Node>& /*picture*/, bool /*paused*/) {}
float GetTime(const Ref<Node>& /*picture*/) { return 0; }
void SetTime(const Ref<Node>& /*picture*/, float /*time*/) {}
bool Touch(const Ref<Node>& /*picture*/) { return false; }

}  // namespace movie_replay
