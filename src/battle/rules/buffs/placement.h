// Placing buffs on the next state. The outcome is left in the tag, for the landing.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// Rolls for `chr`'s buff entry on the tag's fighter and places it, with the strength `rate`.
void SetBuff(Battle& b, Chara& chr, const CharaBuffParam& cbp, Tag& tag, float rate);
// Places the tag's buff. `giveup` is the held buff that it is a copy of.
void SetBuff(Battle& b, Tag& tag, const Shared<Buff>& giveup);
// Places the buff of an ability or of tactics. It rounds differently, and leaves the fallen alone.
void SetAbility(Battle& b, Tag& t);

// A buff of `placer`'s with the kind and values of an entry.
template <class Entry>
Buff BuffOf(const Entry& entry, const Chara& placer) {
  return {.buffType = entry.buffType,
          .abnormalType = entry.abTyp(),
          .spAttributeMask = entry.spAttributeMask,
          .spHealthMask = entry.spHealthMask,
          .spEnemyMask = entry.spEnemyMask,
          .coefficient = entry.coefficient,
          .increment = entry.increment,
          .rate = 1,
          .turn = entry.turn * kPhasesPerRound,
          .chrTyp = placer.type,
          .chrIdx = placer.idx,
          .giveupNum = entry.giveupReuseNum};
}

}  // namespace battle
