// The folds: how strongly one kind of effect acts on a fighter, from its buffs and every ability on the field.
//
// They read the next state. Abilities count their uses and draw random numbers when they are asked, so a fold is never
// cached, dropped or moved.
#pragma once

#include "battle/rules/buffs/recovery.h"

namespace battle {

struct Fold {
  // Whether any buff or ability took part.
  explicit operator bool() const { return found; }

  bool found = false;
  // A factor; for the kinds that add up, such as ABSORB, a sum.
  float prmf = 0;
  int prmi = 0;
};

bool IsSpecialKind(BuffType typ);

// Whom an SP_ kind is asked about.
struct Opponent {
  static Opponent Of(const Chara& chr);

  // Any other kind concerns everyone. Of an SP_ kind, the first of its three masks that is not empty decides.
  template <class Entry>
  bool Concerns(const Entry& entry) const {
    if (!IsSpecialKind(entry.buffType)) return true;
    if (entry.spAttributeMask != CharaDef::AttributeMask{}) return HasAny(entry.spAttributeMask, spAtr);
    if (entry.spHealthMask != CharaDef::HealthMask{}) return HasAny(entry.spHealthMask, spHel);
    return HasAny(entry.spEnemyMask, spEmy);
  }

  CharaDef::AttributeMask spAtr{};
  CharaDef::HealthMask spHel{};
  CharaDef::EnemyMask spEmy{};
};

// Which effects a fighter's BUFF_INVALID and DEBUFF_INVALID cancel.
struct Voiding {
  // Those two are never cancelled, so neither is asked about itself.
  static bool IsExempt(BuffType typ) { return typ == BuffType::BUFF_INVALID || typ == BuffType::DEBUFF_INVALID; }
  // By the next state, for effects of that kind.
  static Voiding Next(Battle& b, Chara& chr, BuffType typ = {});

  template <class Entry>
  bool Cancels(const Entry& entry) const {
    const int favour = VoidableFavour(entry.buffType, entry.coefficient, entry.increment);
    return (good && favour > 0) || (bad && favour < 0);
  }

  bool good = false;
  bool bad = false;
};

Fold GetBuffParam(Battle& b, BuffType typ, Chara& chr, Opponent against = {});
// The steps of a fold, for the folds over the shown state: its start for the kind, a buff's or an ability's share in
// it, and the card kind's ratio at its end.
Fold FoldStart(BuffType typ);
void FoldIn(Fold& fold, BuffType typ, float factor, int amount);
void FoldBuff(Fold& fold, BuffType typ, const Buff& buff);
void FoldEnd(Fold& fold, BuffType typ, const Chara& chr, const Voiding& voiding);
// The resistance against any ailment of the mask, in `prmi`.
Fold GetResistParam(Battle& b, std::int64_t msk, Chara& chr);
// One gauge, or two under MP_DOUBLE.
int MaxMP(Battle& b, Chara& chr, bool nb);

}  // namespace battle
