// PicnicEntry: the entry's requests and its first phase: the owned lists, the start time, the energy, and one slot
// record for each character slot of the screen, with its character's model made hidden.
#pragma once

#include "picnic/scene/picnic_part.h"
#include "picnic/scene/picnic_state.h"

namespace picnic {

class PicnicScreens;

class PicnicEntry final : public PicnicPart {
 public:
  PicnicEntry(PicnicState& state, PicnicScreens& screens) : state_(state), screens_(screens) {}

  void OnEnableScene() override;
  bool OnEnableSceneWait() override;
  bool OnDisableSceneWait() override;

  // The energy of the last answer as drained up to now (set by the energy part; without one, the answer's own).
  Callback<> CalcEnegy;

 private:
  void BuildCharaSlots();

  PicnicState& state_;
  PicnicScreens& screens_;
};

}  // namespace picnic
