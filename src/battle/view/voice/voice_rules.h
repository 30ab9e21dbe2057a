// The choices of the battle's voices as plain functions: who may answer a fighter's line, which of the master data's
// voice pairs may be drawn, and which of them a chain prefers.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "battle/rules/state/battle.h"

namespace battle {

// The partners of a speaker: the opponent's party for one of the opponent's party, the party for a party member, and
// nobody for an enemy.
std::vector<const Friends*> PartnersOf(const Battle& b, const Chara& chr);
// A partner answers while it is up, neither stunned nor asleep.
bool CanAnswer(const Chara& partner);
// The characters of the speaker's side that act later in the present chain: the commands after the present one,
// taken in order while each is chained.
std::vector<int> ComingChainIds(const Battle& b, const Chara& chr);

// The pairs that may be drawn, as indices into `secondIds` (each pair's second character): those whose second
// character is among `answering`; of those, when some have it among `coming` (empty outside a chain), only those.
std::vector<std::size_t> DrawablePairs(std::span<const int> secondIds, std::span<const int> answering,
                                       std::span<const int> coming);

}  // namespace battle
