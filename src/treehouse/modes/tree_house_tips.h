// TreeHouseTips: the tip over the room of how the view turns and zooms, shown at each entry until its tick asks for
// it never again; the choice is the user flag DisableTreeHouseTips.
#pragma once

#include "core/scene/scene_part.h"
#include "engine/base/routine.h"
#include "treehouse/scene/tree_house_state.h"

namespace treehouse {

class TreeHouseScreens;
struct TipView;

class TreeHouseTips final : public ScenePart {
 public:
  TreeHouseTips(const TreeHouseState& state, TreeHouseScreens& screens);

  void OnEnableScene() override;
  // A tip whose tick is on goes, but in the Placement mode, with the other, and the flag is stored.
  bool Update() override;
  void OnDisableScene() override;

 private:
  void Toggle(const TipView& tip) const;
  // Sends the flag once what is on its way has been answered, since the flags are sent whole.
  static Routine StoreTipsOff();

  const TreeHouseState& state_;
  TreeHouseScreens& screens_;
  // Last, so that its routine is the first to go; the leave ends it.
  RoutineHost storingHost_;
};

}  // namespace treehouse
