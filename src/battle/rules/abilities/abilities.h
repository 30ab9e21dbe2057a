// Abilities: the standing ones, which act all the time through the folds, and those that a condition sets off.
//
// An ability's counter on its owner is 0 until it fires, then the number of waves in which it has fired, and is negated
// when a wave starts.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// Whether it acts without being placed as a buff.
inline bool IsStanding(const CharaBuffParamAbility& ability) {
  return ability.turn < 1 && ability.giveupReuseNum < 1 &&
         !(ability.buffType == BuffType::REFLECT && ability.increment > 0);
}

// Calls `visit(owner, key, ability)` for each standing ability on the field.
template <class Visit>
void ForEachStandingAbility(const Battle& b, Visit visit) {
  b.ForEachChara([&](Chara& owner) {
    for (const int key : owner.abilityBuffKey) {
      if (const CharaBuffParamAbility& ability = b.abilityBuffList.at(key); IsStanding(ability))
        visit(owner, key, ability);
    }
  });
}

// What its counter stands at now, by one generation's HP: 0 when it does not act. It notes that an ability which
// carries over to later waves has fired.
int TimesActive(const Battle& b, Chara& owner, int key, bool nb);
// How many times `chr`'s ability acts on `tag` now. It may change counters and draw random numbers.
int CheckAbility(Battle& b, BuffType typ, Chara& chr, int key, Chara& tag);

// Whether an ability that is set off fires now, which it does once in a wave.
bool ValidAbility(const Battle& b, Chara& chr, int key);
// Sets off what is due, on the next state; with `now` on the shown one too.
TagList ExecAbility(Battle& b, bool now);
// Lands what was set off earlier, by an action of `chr`'s.
void ExecAbility(Battle& b, const Chara* chr, const TagList& ability);

}  // namespace battle
