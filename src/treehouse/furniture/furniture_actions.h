// FurnitureActions: what the characters' actions do with the room's furniture, as the furniture control asks it each
// frame: who sits on which of a piece's seats, the game effects of the pieces that have one, and their sticks. The
// character side implements it; without one, no piece has users or effects.
#pragma once

#include <span>

#include "treehouse/furniture/furniture_ctrl.h"

namespace treehouse {

class FurnitureActions {
 public:
  virtual ~FurnitureActions() = default;

  // The character ids on the seats of the piece numbered `no` of a room, seat by seat (0 or less for a free seat);
  // empty when no action runs on it.
  virtual std::span<const int> CharasOn(bool other, int no) const = 0;
  // Ask for the game effects that the piece's action kind shows, and whether they have loaded (always for the kinds
  // without); let them go with the piece.
  virtual void EffectInit(FurnitureCtrl& piece) = 0;
  virtual bool EffectCheck(const FurnitureCtrl& piece) const = 0;
  virtual void EffectTerm(FurnitureCtrl& piece) = 0;
  // The game effects' frame, for the pieces whose kind has them.
  virtual void Effect(FurnitureCtrl& piece, bool other) = 0;
  // Works out the sticks' ranges of the kinds that have them.
  virtual void StickInit(FurnitureCtrl& piece) = 0;
};

}  // namespace treehouse
