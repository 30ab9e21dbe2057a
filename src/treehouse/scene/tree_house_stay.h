// TreeHouseStay: one stay in the room, from the entry request to the leave: the stay marker that tells an unclean end
// at the next entry, the tutorial pages of the first visit, and the hand-over to the stamps received meanwhile.
#pragma once

#include <string>

#include "engine/base/routine.h"
#include "treehouse/scene/flow_part.h"
#include "treehouse/scene/tree_house_state.h"

namespace treehouse {

class ReceivedStampsWindow;

class TreeHouseStay final : public FlowPart {
 public:
  // The stored setting that holds the player's friend id during a stay.
  static inline const std::string treeHouseKey = "treeHouse";

  // The received-stamps window tells what came while the player was away.
  TreeHouseStay(TreeHouseState& state, ReceivedStampsWindow& stamps)
      : FlowPart(state), state_(state), stamps_(stamps) {}

  // The entry waits for the answer of its request.
  void OnEnableScene() override;
  // The room is ready: the tutorial, or the stamps received meanwhile.
  void OnStartControl() override;
  // The stay ends once what the parts sent while leaving has been answered.
  void OnDisableScene() override;
  bool OnDisableSceneWait() override;

  // Marks the stay begun, at once on the device, and tells whether the last stay ended without its leave: the
  // room's switches then start off.
  static bool MarkStay();

 private:
  Routine AwaitBase();
  Routine PlayTutorial();
  Routine GetStamp();
  static Routine AwaitSent();

  TreeHouseState& state_;
  ReceivedStampsWindow& stamps_;
};

}  // namespace treehouse
