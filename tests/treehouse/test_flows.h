// TestFlows: the flows that a test starts, run as a part of the scene runs its own: they count in the state's idle
// check and step with the frame of a ScenePartList that holds this part, or alone through Frame.
#pragma once

#include "core/scene/scene_part.h"
#include "treehouse/scene/flow_part.h"

namespace treehouse {

class TestFlows final : public FlowPart {
 public:
  explicit TestFlows(TreeHouseState& state) : FlowPart(state) {}

  void Run(Routine routine) { StartRoutine(std::move(routine)); }
  // One frame of these flows alone.
  void Frame() { alone_.Update(); }
  // Ends every flow that it runs.
  void Clear() { alone_.EndRoutines(); }

 private:
  ScenePartList alone_{this};
};

}  // namespace treehouse
