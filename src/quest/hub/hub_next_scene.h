// HubNextScene: the last step of the hub's frame: a change of scene that the hub has asked for goes to the scene
// manager, after the presentations and the guide have had their step, and the menu bar takes presses only while none
// is asked for.
#pragma once

#include "core/scene/scene_part.h"
#include "quest/hub/quest_hub_state.h"

class HubNextScene final : public ScenePart {
 public:
  explicit HubNextScene(const QuestHubState& state) : state_(state) {}

  bool Update() override;

 private:
  const QuestHubState& state_;
};
