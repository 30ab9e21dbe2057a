// StepOwner: a collaborator of the battle scene that owns the methods of some steps. The step machine calls the method
// of the current step once a frame, unless an overlay holds the frame or the tutorial's driver takes it.
#pragma once

#include <vector>

#include "battle/flow/battle_steps.h"
#include "core/scene/scene_part.h"

namespace battle {

class StepOwner : public ScenePart {
 public:
  // The steps whose methods this is; no two owners share a step.
  virtual std::vector<STEP> OwnedSteps() const = 0;
  // The method of `step`, which is one of OwnedSteps. A method that waits simply returns; it is called again in the
  // next frame.
  virtual void RunStep(STEP step) = 0;
};

}  // namespace battle

namespace battle {

// The battle tutorial's driver, which takes the frame from the step methods while the scene's `tutorial` is not NONE.
class TutorialDriver : public ScenePart {
 public:
  virtual void UpdateTutorial() = 0;
};

}  // namespace battle
