// PicnicEntry: the entry's requests and its first phase: the owned lists, the start time, the energy, and one slot
// record for each character slot of the screen, with its character's model made hidden.
#pragma once

#include "core/scene/scene_part.h"
#include "engine/base/callback.h"
#include "picnic/scene/picnic_state.h"

namespace picnic {

class PicnicScreens;

class PicnicEntry final : public ScenePart {
 public:
  PicnicEntry(PicnicState& state, PicnicScreens& screens) : state_(state), screens_(screens) {}

  // Sends the requests, and holds the entry until they are answered and the slots are built.
  void OnEnableScene() override;
  // The leave waits for what was sent and for the characters' models to go, then drops the slot records.
  void OnDisableScene() override;
  bool OnDisableSceneWait() override;

  // The energy of the last answer as drained up to now (set by the energy part; without one, the answer's own).
  Callback<> CalcEnegy;

 private:
  Routine BuildSlots();
  void BuildCharaSlots();
  void BuildPlaySlots();
  // Each model goes once it has finished loading.
  Routine DropModels();
  static Routine AwaitSent();

  PicnicState& state_;
  PicnicScreens& screens_;
};

}  // namespace picnic
