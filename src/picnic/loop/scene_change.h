// SceneChange: the last step of the picnic's frame: a change of scene asked for (the return button, the menu bar) is
// made once nothing is open or running, and dropped while food is bought or a refill is decided; an idle screen opens
// the energy window that the food button asked for.
#pragma once

#include "core/scene/scene_part.h"
#include "picnic/scene/picnic_state.h"

namespace picnic {

class PicnicScreens;

class SceneChange final : public ScenePart {
 public:
  SceneChange(PicnicState& state, PicnicScreens& screens) : state_(state), screens_(screens) {}

  bool Update() override;

  // Opens the energy window (the energy part's).
  Callback<> OpenStaminaCharge;

 private:
  void Drop();

  PicnicState& state_;
  PicnicScreens& screens_;
};

}  // namespace picnic
