// TreeHouseCameraMode: the view from the camera points inside furniture. The camera button enters it on the first
// point of the first piece that has one; the next button steps through the points and pieces; drags turn the view and
// a pinch or the wheel narrows it. The gyroscope and the stereo view wait for a device attitude, which does not reach
// this client, so their buttons show but stay refused.
#pragma once

#include <span>

#include "core/scene/scene_part.h"
#include "treehouse/scene/tree_house_state.h"

namespace treehouse {

class TreeHouseScreens;

// The camera point after `current`: the next of its piece's, else the first of the next piece's (after the last, the
// first's); none when `current` belongs to no piece of the list.
Ref<Node> NextGyroCamera(std::span<const Shared<FurnitureCtrl>> pieces, const Node* current);

class TreeHouseCameraMode final : public ScenePart {
 public:
  TreeHouseCameraMode(TreeHouseState& state, TreeHouseScreens& screens);

  void OnEnableScene() override;

 private:
  void Enter(Transition transition);
  void Leave(Transition transition);
  void ResetGyro();

  TreeHouseState& state_;
  TreeHouseScreens& screens_;
};

}  // namespace treehouse
