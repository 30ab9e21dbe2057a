#include "story/archive/replay_players.h"

#include "engine/templates/resources.h"
#include "story/player/scenario_scene.h"

namespace {

constexpr std::string_view kPlayerTemplate = "SceneScenario/ScenarioPrefab";
// A replay is neither a quest's before-story nor its after-story, so the player reports no skip of it.
constexpr int kReplayStoryType = 0;

}  // namespace

bool StoryReplayPlayer::Create(const std::string& scenarioName, int questId) {
  Destroy();
  Node& node = Resources::Instantiate(kPlayerTemplate);
  ScenarioScene& player = node.Require<ScenarioScene>();
  player.scenarioName = scenarioName;
  player.questId = questId;
  player.storyType = kReplayStoryType;
  player_ = node;
  scene_ = player;
  return true;
}

bool StoryReplayPlayer::IsFinishLoad() const { return scene_ && scene_->IsFinishLoad(); }

// A player that has gone counts as finished, so that the replay moves on.
bool StoryReplayPlayer::IsFinishPlay() const { return !scene_ || scene_->IsFinishPlay(); }

void StoryReplayPlayer::Destroy() {
  if (player_) player_->Destroy();
  player_ = nullptr;
  scene_ = nullptr;
}
