// Landing a worked-out action on the shown state. The scene's timeline calls these as each moment comes.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// One hit with what it set off and, after the last damage hit, the follow-up.
void LandHit(Battle& b, Action& act, Act& hit);
// After the attack, for an action that has `reflect` entries.
void LandReflection(Battle& b, Action& act);
// When the actor is back in its place: one that the reflection felled falls now at the latest.
void FinishAction(Battle& b, Action& act);
// The three above with no time between them: the hits that are not landed and are due at all, in the order of their
// times.
void LandAction(Battle& b, Action& act);

// Shows one number and adds it to the training scores. It changes no HP.
void SetDamage(Battle& b, const Chara& chr, const DamageNumber& number);
// After damage that is no hit: one that is down now falls, to one below its `escapeHp`.
void CheckDead(Battle& b, Chara& chr, bool cf);

}  // namespace battle
