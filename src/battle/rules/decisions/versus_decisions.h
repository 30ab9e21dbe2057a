// What the opponent's party plays in its turn: random members, or the ordering that ends in the longest chain.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// One command of a considered ordering: who plays which card.
struct VersusPlay {
  Friends* member = nullptr;
  Shared<CardInfo> card;
};
using VersusSequence = std::vector<VersusPlay>;

// How an ordering ends: the length of its last chain (0 below two), that chain's card kind, and whether it met a
// member who cannot be chained.
struct SequenceScore {
  int score = 0;
  int kind = 0;
  bool marked = false;
};
SequenceScore ScoreSequence(const VersusSequence& sequence, const std::vector<bool>& inaudible,
                            const std::vector<Friends*>& members);

// Chooses the opponent's commands into `vssCmd` and resolves them, leaving `vssWait` and `vssRmv` for the playback.
void CheckVersusCommand(Battle& b);

}  // namespace battle
