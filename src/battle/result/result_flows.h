// ResultFlows: the result's sequences that take several frames (the rematch, the helper follow offer, the PvP rank-up
// presentation). The boards start them here; they step after the frame's boards and the way out, so that a rematch
// that runs holds the scene, and they end when the scene is left.
#pragma once

#include "core/scene/scene_part.h"

namespace battle::result {

class ResultFlows final : public ScenePart {
 public:
  RoutineHandle Start(Routine routine) { return StartRoutine(std::move(routine)); }
};

}  // namespace battle::result
