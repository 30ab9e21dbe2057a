// The folds: how strongly one kind of effect acts on a fighter, from its buffs and every ability on the field.
//
// They read the next state. Abilities count their uses and draw random numbers when they are asked, so a fold is never
// cached, dropped or moved.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

struct Fold {
  // Whether any buff or ability took part.
  explicit operator bool() const { return found; }

  bool found = false;
  // A factor; for the kinds that add up, such as ABSORB, a sum.
  float prmf = 0;
  int prmi = 0;
};

// Whom an SP_ kind is asked about.
struct Opponent {
  static Opponent Of(const Battle& b, const Chara& chr);

  // The first of its three masks that is not empty decides.
  template <class Entry>
  bool Matches(const Entry& entry) const {
    if (entry.spAttributeMask != CharaDef::AttributeMask{}) return HasAny(entry.spAttributeMask, spAtr);
    if (entry.spHealthMask != CharaDef::HealthMask{}) return HasAny(entry.spHealthMask, spHel);
    return HasAny(entry.spEnemyMask, spEmy);
  }

  CharaDef::AttributeMask spAtr{};
  CharaDef::HealthMask spHel{};
  CharaDef::EnemyMask spEmy{};
};

bool IsSpecialKind(BuffType typ);

Fold GetBuffParam(Battle& b, BuffType typ, Chara& chr, Opponent against = {});
// The resistance against any ailment of the mask, in `prmi`.
Fold GetResistParam(Battle& b, std::int64_t msk, Chara& chr);
// One gauge, or two under MP_DOUBLE.
int MaxMP(Battle& b, Chara& chr, bool nb);
bool IsNoMP(const Battle& b, const Chara& chr, bool nb);
bool IsUnheal(const Battle& b, const Chara& chr, bool nb);

}  // namespace battle
