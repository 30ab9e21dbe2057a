// TreeHouseStay: one stay in the room, from the entry request to the leave: the stay marker that tells an unclean end
// at the next entry, the tutorial pages of the first visit, and the hand-over to the stamps received meanwhile.
#pragma once

#include <optional>
#include <string>

#include "core/scene/scene_part.h"
#include "engine/base/routine.h"
#include "treehouse/scene/tree_house_state.h"

namespace treehouse {

class TreeHouseStay final : public ScenePart {
 public:
  // The stored setting that holds the player's friend id during a stay.
  static inline const std::string treeHouseKey = "treeHouse";

  explicit TreeHouseStay(TreeHouseState& state) : state_(state) {}

  void OnEnableScene() override;
  bool OnEnableSceneWait() override;
  bool OnDisableSceneWait() override;

  // True when the last stay ended without its leave: the room's switches then start off.
  bool previousStayUnclean = false;

 private:
  Routine PlayTutorial();
  Routine GetStamp();
  // The charge machine's battery as the entry finds it; none when the machine does not run.
  static std::optional<ItemData> BatteryOnEntry();

  TreeHouseState& state_;
  bool marked_ = false;
};

}  // namespace treehouse
