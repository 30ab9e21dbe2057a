// PicnicPlays: the picnic's plays as a part: the play choice that the stage routine calls behind its wipe, and the
// plays' frame step (CtrlGame), which runs the nine prop routines every frame, in the fade-in too, whatever the play.
// Its late step pins the held props to the friends' bones after the frame's animation.
#pragma once

#include <memory>
#include <vector>

#include "core/scene/scene_part.h"
#include "picnic/plays/prop_routine.h"
#include "picnic/scene/picnic_state.h"

class RandomSource;

namespace picnic {

class PicnicPlays final : public ScenePart {
 public:
  explicit PicnicPlays(PicnicState& state);
  ~PicnicPlays() override;

  // Chooses the play from the picnic as the server holds it, the owned items and the stage, clears the request and
  // names the props' colours.
  void SetGameType();
  // The nine prop routines' frame.
  void CtrlGame();

  void OnEnableScene() override;
  void OnStartSceneFade() override { CtrlGame(); }
  void OnStartSceneFadeWait() override { CtrlGame(); }
  void OnStartControl() override { CtrlGame(); }
  bool Update() override;
  void LateUpdate() override;
  void OnDisableScene() override;

  // For tests: where the random choices come from.
  void SetRandom(RandomSource& random) { random_ = &random; }

 private:
  PicnicState& state_;
  RandomSource* random_;
  PropField field_;
  std::vector<std::unique_ptr<PropRoutine>> routines_;
};

}  // namespace picnic
