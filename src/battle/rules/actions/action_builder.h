// Working one action out, whole, before any of it is shown.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// Where an action stands in its turn.
struct ActionTerms {
  // The master skill's factor on damage.
  float skldmg = 1;
  // Its position in the order, from 0.
  int sc = 0;
  // The chain's bonus in percent, and the actor's wild power in thousandths.
  float cb = 0;
  int wp = 0;
  // Nobody stands on the other side any more; nor does an arts that was tickled hit anyone.
  bool end = false;
  int tickle = 0;
};

// From the action's actor, parameters, target and arts level: builds its hits and effects, works out what they do to
// the next state, and places the attack.
void SetAct(Battle& b, Action& cmd, const ActionTerms& terms);

// The order in which an action's hits land: by time, and at the same time by key.
bool ActSort(const Act& a, const Act& b);

// Adds the effects of one entry: `n0` main ones and `n1` for the hits on `ht`, at least one each, `itvl` seconds apart.
void SetActEff(const Battle& b, Action& cmd, const TagList& tl, const ActionEffectParam& aep, int n0, int n1,
               float itvl, const TagList& ht);

// The percent that a command's position in the turn adds to its damage, and to its healing.
float seqDmg(const Battle& b, int c);
float seqHel(const Battle& b, int c);

}  // namespace battle
