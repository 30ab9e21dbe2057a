#include "story/scene/story_playback.h"

#include "data/scene_args/scene_scenario_args.h"
#include "engine/base/diagnostics.h"
#include "engine/scene/node.h"

// Until the story player is built a story ends as soon as it has begun, so that the game still moves on.
StoryPlayback::StoryPlayback(const SceneScenarioArgs& /*args*/) { Unbuilt("ScenarioScene"); }

StoryPlayback::~StoryPlayback() {
  if (playerObj_) playerObj_->Destroy();
}

bool StoryPlayback::IsFinishLoad() const { return true; }

bool StoryPlayback::IsFinishPlay() const { return true; }
