// Opening a turn: the cards come back, the piles are topped up, the state is renewed and each member gets a card.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// How the battle goes on at the opening of a turn.
enum class TurnOutcome { kContinueOffer, kTurnStarts, kGameClear, kGameLose, kWaveClear };

// The limits of a training battle and of a tactics duel, from the start record; 0 for none.
struct TurnLimits {
  int trainingTurn = 0;
  int pvpTraining = 0;
};

// The played, cancelled and held cards go back to the discards, and the piles are topped up so that the turn's draws
// find them.
void ReturnCards(Battle& b);
void TopUpPiles(Battle& b);

// The first half of the opening: the cards are back, the piles topped up and the target kept. The resume snapshot is
// written here, before the buffs count down.
void ReadyTurn(Battle& b);
// The second half: buff turns, the next state renewed from the shown one, and what follows. When the turn starts, a
// fallen training boss stands again and the turn is counted. In every case the master skill is made ready anew.
TurnOutcome OpenTurn(Battle& b, const TurnLimits& limits);
TurnOutcome DecideTurn(Battle& b, const TurnLimits& limits);
void StartTurn(Battle& b);

// Every party member takes a card into its hand.
void DealCards(Battle& b);
// Abilities, tactics and healing of the turn's start, the extra-action caps and the ailment flags.
void StartTurnEffects(Battle& b);
// Splits the party's stored wild power among the members by their wild points; the pool keeps its value.
void ShareWildPower(Battle& b);
// The same for any side and pool.
void ShareWildPower(Battle& b, const std::vector<Friends*>& side, int pool);

}  // namespace battle
