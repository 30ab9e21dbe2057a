#include "story/scene/story_playback.h"

#include "data/scene_args/scene_scenario_args.h"
#include "engine/scene/node.h"
#include "engine/templates/resources.h"
#include "story/player/scenario_scene.h"

namespace {

constexpr const char* kPlayerTemplate = "SceneScenario/ScenarioPrefab";

}  // namespace

// The player reads its story in its first frame, so it is told which before that frame comes.
StoryPlayback::StoryPlayback(const SceneScenarioArgs& args) {
  playerObj_ = Resources::Instantiate(kPlayerTemplate);
  ScenarioScene& player = playerObj_->Require<ScenarioScene>();
  player.scenarioName = args.scenarioName;
  player.questId = args.questId;
  player.storyType = args.storyType;
  player_ = player;
}

StoryPlayback::~StoryPlayback() {
  if (playerObj_) playerObj_->Destroy();
}

bool StoryPlayback::IsFinishLoad() const { return !player_ || player_->IsFinishLoad(); }

bool StoryPlayback::IsFinishPlay() const { return !player_ || player_->IsFinishPlay(); }
