// PicnicPlays: the picnic's plays as a part: the play choice that the stage routine calls behind its wipe. The props
// of each play are still to come.
#pragma once

#include "picnic/scene/picnic_part.h"
#include "picnic/scene/picnic_state.h"

class RandomSource;

namespace picnic {

class PicnicPlays final : public PicnicPart {
 public:
  explicit PicnicPlays(PicnicState& state);

  // Chooses the play from the picnic as the server holds it, the owned items and the stage, and clears the request.
  void SetGameType();

  // For tests: where the random choice comes from.
  void SetRandom(RandomSource& random) { random_ = &random; }

 private:
  PicnicState& state_;
  RandomSource* random_;
};

}  // namespace picnic
