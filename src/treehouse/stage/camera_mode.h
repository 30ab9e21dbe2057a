// TreeHouseCameraMode: the view from the camera points inside furniture. The camera button enters it on the first
// point of the first piece that has one; the next button steps through the points and pieces. The device's attitude
// turns the view, or the drags do while the gyro button has switched the gyroscope off; a pinch or the wheel narrows
// it. The VR button asks, in the scene's window, whether to show the stereo view: the eye cameras side by side, until
// a double tap, the back key or the menu bar's return brings the single view back.
#pragma once

#include <span>
#include <vector>

#include "engine/base/routine.h"
#include "treehouse/modes/tree_house_views.h"
#include "treehouse/scene/flow_part.h"
#include "treehouse/scene/tree_house_state.h"

class CguiOpenWindowCtrl;

namespace treehouse {

class TreeHouseScreens;

// The camera point after `current`: the next of its piece's, else the first of the next piece's (after the last, the
// first's); none when `current` belongs to no piece of the list.
Ref<Node> NextGyroCamera(std::span<const Shared<FurnitureCtrl>> pieces, const Node* current);

// What leaves or enters the stereo view on the screen that shows: the camera mode's hiding and its way back.
Transition StereoEntry(bool visitShown);
Transition StereoExit(bool visitShown);

class TreeHouseCameraMode final : public FlowPart {
 public:
  TreeHouseCameraMode(TreeHouseState& state, TreeHouseScreens& screens);

  // The gyroscope runs while the scene is shown.
  void OnEnableScene() override;
  void OnDisableScene() override;

 private:
  void Enter(Transition transition);
  void Leave(Transition transition);
  void ResetGyro();
  // The window's question; a choice other than its first button shows the stereo view.
  Routine StartVR();
  void EndVR();

  TreeHouseState& state_;
  TreeHouseScreens& screens_;
  Ref<CguiOpenWindowCtrl> winVR_;
  // The gyroscope's buttons of the own room's screen and of a visit's.
  std::vector<GyroButtonView> gyroMarks_;
  bool vrChosen_ = false;
};

}  // namespace treehouse
