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
