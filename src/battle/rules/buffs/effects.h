// What buffs do to one generation of a fighter, whether a hit, an ability or the start of a turn brings them.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// Keeps a product that should be whole from falling just short.
inline constexpr double kNudge = 0.01F;
inline constexpr double kPercent = 0.01F;

// An amount of HP or MP, scaled by the fighter's HEAL_AMOUNT or MP_AMOUNT and rounded up.
int ScaledAmount(Battle& b, BuffType by, Chara& chr, int amount);
// An amount at the strength with which the buff was placed.
int WithStrength(const Buff& buff, int amount);
// A drain takes at least 1, and anything else gives at least 1.
inline int AtLeastOneMP(int change, int increment) {
  return increment < 0 ? std::min(change, -1) : std::max(change, 1);
}

// MP_NOCOUNT stops a gain, and a drain never takes a full gauge away.
void AddMP(Battle& b, Chara& chr, int change, bool nb);
// Returns the healing, which is 0 under UNHEAL, before it is capped.
int AddHP(Chara& chr, int heal, bool nb);
// It loses every buff and every cancellation.
void Resurrect(Chara& chr, int hp, bool nb);
void CancelAbilities(Chara& chr, const std::vector<int>& keys);

// The marks that ice on this fighter takes, or the reflections of a counted REFLECT; else 0.
int UsesOf(const Battle& b, const Buff& buff, const Chara& target);

// Adds a copy of a hit's buff, at the place of the held buff `giveup` when there is one. ICE and FOCUS replace their
// kind, and IMPATIENCE merges with it. Returns the turns that it now has.
int AddBuff(BuffList& buffs, const Buff& buff, const Shared<Buff>& giveup);
// The same for an ability's buff, whose FOCUS stacks.
int AddAbilityBuff(BuffList& buffs, const Buff& buff);

// At the start of its side's turn: TURN_HEAL and TURN_MP, on both generations.
void TurnHeal(Battle& b, Chara& chr);

}  // namespace battle
