// The rules of the battle's start, of each wave's start and of a wave's clear.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// At the start: in a tactics duel (`pvpTrainingTurns` above 0) the side with more plasm acts first, the player on a
// tie; without Tavi every member bears an ailment that stops healing for the whole battle.
void StartGame(Battle& b, int pvpTrainingTurns);
// The tactics duel's first side alone, by the plasm that the field gives each side now (its abilities and effects
// included): the opening asks it again in each of its frames, so that its banner says what the duel will do.
void JudgeDuelSide(Battle& b, int pvpTrainingTurns);
// The next wave becomes the current one; the party's abilities that fired in the last wave may fire again.
void StartWave(Battle& b);
// Whether another wave follows the one cleared. The cleared wave's enemies leave the field.
bool ClearWave(Battle& b);

// Enemies of no wave, for clearing the field.
inline constexpr int kNoWave = 999;

}  // namespace battle
