// PvpRankUp: the PvP lobby's rank-up presentation, which the battle result plays too; app/ wires the lobby's.
#pragma once

#include "engine/base/routine.h"

class PvpRankUp {
 public:
  virtual ~PvpRankUp() = default;
  // The ranks passed from the one point count to the other, with their rewards. Unwired, nothing shows.
  virtual Routine RankUpEvent(int /*pvpSeasonId*/, int /*befPvpPoint*/, int /*nowPvpPoint*/) { co_return; }
};
